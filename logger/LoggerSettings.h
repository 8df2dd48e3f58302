#pragma once

// The settings that the logger model reads, in one place.
namespace LoggerSettings {

// [General] PowerVoltageDefault and PowerFactorDefault, copied into every new recording.
int powerVoltageDefault();
int powerFactorDefault();

// [Comms] SEND_SETUP_DATA_DELAY: milliseconds between characters sent to a logger. The serial
// code raises it when a logger interrupts a send, so it is read afresh from qvane.ini in UserDir
// (default 10, kept within 10..1005) and the value read becomes the setting in memory.
int readSendSetupDataDelay();
int sendSetupDataDelay();
void setSendSetupDataDelay(int milliseconds);
// Writes the send delay in memory to [Comms] of qvane.ini at once, so a slower pace survives.
void storeSendSetupDataDelay();

} // namespace LoggerSettings
