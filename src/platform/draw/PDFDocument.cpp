/*
 * Writes a PDF through cairo, which appends the bytes to a vector, and lets a single port draw one
 * page after another. BeginPage attaches a page to the port, EndPage detaches it and emits it, and
 * Finish completes the file and hands it over.
 */
#include "platform/draw/PDFDocument.h"

#include <cairo-pdf.h>

#include "platform/draw/Port.h"
#include "platform/draw/Shapes.h"

namespace platform {

struct PDFDocument::State {
  // This runs before the members go, so the vector is still there if cairo writes its last bytes
  // now. Cairo ignores a null surface.
  ~State() { cairo_surface_destroy(sheet); }

  std::vector<uint8_t> file;
  cairo_surface_t* sheet = nullptr;  // from the first page until the document is finished
  Port port{0, 0};
};

PDFDocument::PDFDocument() : state_(std::make_unique<State>()) {}

PDFDocument::~PDFDocument() = default;

void PDFDocument::BeginPage(const Rect& paper, const Rect& page) {
  EndPage();
  const int width = std::max(paper.Width(), 1);
  const int height = std::max(paper.Height(), 1);
  if (state_->sheet) {
    // The size must change before anything is drawn on the new page, hence after EndPage.
    cairo_pdf_surface_set_size(state_->sheet, width, height);
  } else {
    state_->sheet =
        cairo_pdf_surface_create_for_stream(internal::AppendToVector, &state_->file, width, height);
  }
  Port& port = state_->port;
  port.page = Port::Page{.sheet = state_->sheet,
                         .margin = page.TopLeft() - paper.TopLeft(),
                         .width = page.Width(),
                         .height = page.Height()};
  port.origin = page.TopLeft();
  port.state = {};

  // Inverting needs something to invert, and bare paper is transparent.
  const PortScope on_page(&port);
  EraseRect(page);
}

void PDFDocument::EndPage() {
  // Without this, Finish after a caller's own EndPage would add a blank page.
  if (!state_->port.page) return;
  state_->port.page.reset();
  cairo_surface_show_page(state_->sheet);
}

GrafPtr PDFDocument::GetPort() const { return &state_->port; }

std::vector<uint8_t> PDFDocument::Finish() {
  EndPage();
  if (!state_->sheet) return {};
  cairo_surface_finish(state_->sheet);
  // Finishing writes the end of the file, so the status counts only after it.
  if (cairo_surface_status(state_->sheet) != CAIRO_STATUS_SUCCESS) state_->file.clear();
  cairo_surface_destroy(std::exchange(state_->sheet, nullptr));
  return std::exchange(state_->file, {});
}

}  // namespace platform
