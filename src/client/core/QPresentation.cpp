#include "client/core/QPresentation.h"

#include "client/core/QFile.h"
#include "client/core/QLibTables.h"

namespace ostrel::q {
namespace {

const QPresentationInterface& Procs() { return CoreProcs<QPresentationInterface>(); }

}  // namespace

QPresentation QPresentation::NewFileCenter(const QFile& file) {
  return QPresentation(Procs().NewFileCenter(file.GetHandle()));
}

void QPresentation::BuildCells() const { Procs().BuildCells(GetHandle()); }

void QPresentation::BuildVisuals() const { Procs().BuildVisuals(GetHandle()); }

void QPresentation::DrawVisuals(platform::GrafPtr port, int32_t x, int32_t y, int32_t width,
                                int32_t height, platform::WindowRef window) const {
  Procs().DrawVisuals(GetHandle(), port, x, y, width, height, window);
}

void QPresentation::Click(int32_t x, int32_t y) const { Procs().Click(GetHandle(), x, y); }

}  // namespace ostrel::q
