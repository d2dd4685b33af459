#pragma once

#include <memory>
#include <vector>

#include "platform/Types.h"

namespace platform {

// A PDF document that is drawn through a port, a pixel to a point. Text stays text.
class PDFDocument {
 public:
  PDFDocument();
  ~PDFDocument();

  // Ends the page before, if there is one, and starts a blank one. `paper` is the sheet in the
  // coordinates of `page`, the area that can be drawn in, which becomes the bounds of the port.
  // The port starts each page with the default pen, colours and clip.
  void BeginPage(const Rect& paper, const Rect& page);
  void EndPage();

  // The same for every page. Between pages it draws nothing.
  GrafPtr GetPort() const;

  // Ends the document and answers the bytes of its file: none if it has no page or has failed.
  std::vector<uint8_t> Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
