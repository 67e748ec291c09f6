#pragma once

// The keys of the parameter dictionary that a forward move may hand to the new screen. The values
// are texts ("helpinfo": a list of texts); only the screens read them.
namespace NavigateParamKey
{
inline constexpr char issendmode[] = "issendmode";
inline constexpr char LoadAfterFirstLogin[] = "LoadAfterFirstLogin";
inline constexpr char ShowOnlyMobileNumber[] = "ShowOnlyMobileNumber";
inline constexpr char TITLE_ACCOUNT_PASSWORD[] = "TITLE_ACCOUNT_PASSWORD";
inline constexpr char UseBarcode[] = "UseBarcode";
inline constexpr char emailaddress[] = "emailaddress";
inline constexpr char number[] = "number";
inline constexpr char merchantid[] = "merchantid";
inline constexpr char logid[] = "logid";
inline constexpr char helpkey[] = "helpkey";
inline constexpr char helpinfo[] = "helpinfo";
} // namespace NavigateParamKey
