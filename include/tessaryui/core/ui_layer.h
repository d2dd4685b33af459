#pragma once

#include <cstdint>

#include "tessaryui/core/types.h"

namespace ostrel::q {

// What the core calls on its client, on the client's thread. No operation throws, and the core
// never deletes the object. Strings that are passed in are filled.
class QUILayerInterface {
 public:
  // Localised texts by code. A code without one gives the empty text.
  virtual void GetGeneralString(QCString* text, int32_t code) = 0;
  virtual void GetMenuString(QCString* text, int32_t code) = 0;
  virtual void GetStatusString(QCString* text, int32_t code) = 0;
  virtual void GetReplicaFolderName(QCString* text, int32_t code) = 0;
  virtual void GetProviderMethodString(QCString* text, int32_t code) = 0;
  virtual void GetNetworkMethodString(QCString* text, int32_t code) = 0;

  // Whether the image is of the type "image/jpeg" and can be shown.
  virtual bool DecodeJpegImage(void* reserved, QCImage* image) = 0;
  // Whether the packet has either. One that does not parse leaves both strings as they are.
  virtual bool GetXmpLabelAndRating(QCString* label, QCString* rating, const char* packet,
                                    uint32_t length) = 0;

 protected:
  ~QUILayerInterface() = default;
};

}  // namespace ostrel::q
