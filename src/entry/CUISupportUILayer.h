#pragma once

#include "tessaryui/core/ui_layer.h"

class SCLWString;

namespace ostrel::ktl {

// What the framework does for the core. It keeps nothing between calls.
class CUISupportUILayer final : public q::QUILayerInterface {
 public:
  void GetGeneralString(q::QCString* text, int32_t code) override;
  void GetMenuString(q::QCString* text, int32_t code) override;
  void GetStatusString(q::QCString* text, int32_t code) override;
  void GetReplicaFolderName(q::QCString* text, int32_t code) override;
  void GetProviderMethodString(q::QCString* text, int32_t code) override;
  void GetNetworkMethodString(q::QCString* text, int32_t code) override;

  bool DecodeJpegImage(void* reserved, q::QCImage* image) override;
  bool GetXmpLabelAndRating(q::QCString* label, q::QCString* rating, const char* packet,
                            uint32_t length) override;
};

// Caution alerts with OK and Cancel, or Yes and No. They answer whether the user chose the first,
// and need an open ResourceScope.
bool ShowConfirmation(const SCLWString& question);
bool ShowYesNoAlert(const SCLWString& question);

}  // namespace ostrel::ktl
