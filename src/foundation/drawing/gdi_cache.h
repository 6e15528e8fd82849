#pragma once

#include <memory>

#include "platform/gfx/draw_context.h"

// The one store of drawing objects, for the user-interface thread. Equal parameters give the same object, which lives
// until its table is freed; a request that finds its object allocates nothing.

namespace wendomarix {

const Pen& Rk_CreatePen(PenStyle style, int width, Color color);
const Pen& Rk_CreatePenIndirect(const Pen& pen);
const Brush& Rk_CreateSolidBrush(Color color);
/// One brush for each tile object, which the cache keeps alive.
const Brush& Rk_CreatePatternBrush(const std::shared_ptr<const Surface>& tile);
const Font& Rk_CreateFontIndirect(const FontStyle& style);

/// Lends a context without a target. Its pen, brush, font and colours are as its last borrower left them.
DrawContext& Rk_CreateCompatibleDC();
/// Takes a lent context back. Null is ignored; a context that is not the pool's ends the program.
void Rk_DeleteDC(DrawContext* context);

/// A context of the pool that draws on `target`, for the length of a scope.
class LentContext {
 public:
  explicit LentContext(Surface& target) : context_(Rk_CreateCompatibleDC()) { context_.SetTarget(&target); }
  LentContext(const LentContext&) = delete;
  LentContext& operator=(const LentContext&) = delete;
  ~LentContext() { Rk_DeleteDC(&context_); }

  DrawContext& operator*() const { return context_; }
  DrawContext* operator->() const { return &context_; }

 private:
  DrawContext& context_;
};

void FreeCachedPens();
void FreeCachedBrushes();
/// For when another map is opened: its fill pictures are the only tiles.
void FreeCachedPatternBrushes();
void FreeCachedFonts();
void FreeDcPool();
/// All of the above. The cache can be used again afterwards.
void FreeGdiCache();

}  // namespace wendomarix
