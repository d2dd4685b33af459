// Object streams that are kept by name in the application's preferences.
#pragma once

#include <memory>
#include <string_view>

class SCLObjStream;

// Null when there is none.
std::unique_ptr<SCLObjStream> GetPrefObjectStream(std::string_view name);
void SetPrefObjectStream(const SCLObjStream& stream, std::string_view name);
