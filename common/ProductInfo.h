#pragma once

// The product's name and year as the program shows them, and the maker's endpoints.
namespace ProductInfo {

inline constexpr char Name[] = "Quorvane";
inline constexpr char Year[] = "2009";
inline constexpr char MakerCompany[] = "Pellmor Ltd";
inline constexpr char MakerWeb[] = "https://www.varilog.example";
inline constexpr char MakerIdeasEmail[] = "ideas@varilog.example";
inline constexpr char HelpFile[] = "Quorvane.chm";

} // namespace ProductInfo
