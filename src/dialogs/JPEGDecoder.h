#pragma once

#include <memory>

#include "graphics/draw/SCLPixMap.h"

class SCLStream;

// Decodes all the stream's bytes into a map of depth 8 (grey) or 32. An image that is cut short is
// decoded as far as it goes. Null for anything else that is wrong, and for four components.
std::unique_ptr<SCLPixMap> DecodeJPEGToPixMap(const SCLStream& stream);
