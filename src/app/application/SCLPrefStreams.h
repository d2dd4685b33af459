// The application's preferences, and the streams that are kept in them by name.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

class SCLObjStream;
class SCLPrefSpace;
class SCLStream;

// Null while there is no application.
SCLPrefSpace* GetApplicationPrefSpace();

// Keeps what `write` writes into a new stream under the name, where there are preferences.
void SetPrefStream(std::string_view name, const std::function<void(SCLStream&)>& write);

// Null when there is none.
std::unique_ptr<SCLObjStream> GetPrefObjectStream(std::string_view name);
void SetPrefObjectStream(const SCLObjStream& stream, std::string_view name);
