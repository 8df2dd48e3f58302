#pragma once

// The product's name and year as the program shows them, and the maker's endpoints.
namespace ProductInfo {

inline constexpr char Name[] = "Quorvane";
inline constexpr char Year[] = "2009";
inline constexpr char MakerCompany[] = "Pellmor Ltd";
inline constexpr char MakerWeb[] = "https://www.varilog.example";
inline constexpr char MakerIdeasEmail[] = "ideas@varilog.example";
// The first page of the user's manual, in the help/ folder of the program's folder.
inline constexpr char HelpFile[] = "Quorvane.html";
// This release: its version, build (shown as "Build 0219") and release date.
inline constexpr char Version[] = "5.2.0";
inline constexpr char Build[] = "Build 0219";
inline constexpr int BuildNumber = 219;
inline constexpr char ReleaseDate[] = "04 Mar 2009";
// The mailer header of every e-mail the program sends.
inline constexpr char MailerName[] = "Quorvane 2009 5.2.0 Build 0219";
inline constexpr char MakerSupportEmail[] = "support@varilog.example";

} // namespace ProductInfo
