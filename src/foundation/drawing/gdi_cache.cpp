/*
 * Shares pens, brushes and fonts by their parameters and lends drawing contexts from a pool. The
 * creating functions go through `Shared`, which finds or adds an entry in a map; contexts are
 * marked busy while lent and reused once returned. Running out of memory while storing ends the
 * program, so callers get a reference without having to check. Freeing a table ends the references
 * taken from it.
 */
#include "foundation/drawing/gdi_cache.h"

#include <algorithm>
#include <list>
#include <map>
#include <new>
#include <tuple>

#include "foundation/fatal_error.h"

namespace wendomarix {
namespace {

struct PooledContext {
  DrawContext context;
  bool busy = false;
};

/// Its containers never move an element, so the references that were handed out stay good.
struct GdiObjectCache {
  std::map<std::tuple<PenStyle, int, std::uint32_t>, Pen> pens;
  std::map<std::uint32_t, Brush> solid_brushes;
  // The brush holds the tile's shared pointer, so the address used as key cannot pass to another
  // surface while the entry exists.
  std::map<const Surface*, Brush> pattern_brushes;
  std::map<FontStyle, Font> fonts;
  std::list<PooledContext> pool;
};

GdiObjectCache& Cache() {
  static GdiObjectCache cache;
  return cache;
}

// `decltype(auto)` passes a reference from `store` on as a reference, so callers get the stored
// object and not a copy.
template <typename Store>
decltype(auto) StoreOrExit(TextView routine, Store store) {
  try {
    return store();
  } catch (const std::bad_alloc&) {
    FatalErrorExit({}, Text(routine) + u": No free memory!");
  }
}

/// The object under that key, made from `source` when it is new.
template <typename Key, typename Object, typename Source>
const Object& Shared(std::map<Key, Object>& table, const Key& key, const Source& source, TextView routine) {
  // `try_emplace` leaves an existing entry untouched and uses `source` only for a new key.
  return StoreOrExit(routine, [&]() -> const Object& { return table.try_emplace(key, source).first->second; });
}

}  // namespace

const Pen& Rk_CreatePen(PenStyle style, int width, Color color) {
  return Shared(Cache().pens, {style, width, color.ToRgb()}, Pen{color, width, style}, u"Rk_CreatePen");
}

const Pen& Rk_CreatePenIndirect(const Pen& pen) { return Rk_CreatePen(pen.style, pen.width, pen.color); }

const Brush& Rk_CreateSolidBrush(Color color) {
  return Shared(Cache().solid_brushes, color.ToRgb(), Brush{color}, u"Rk_CreateSolidBrush");
}

const Brush& Rk_CreatePatternBrush(const std::shared_ptr<const Surface>& tile) {
  return Shared(Cache().pattern_brushes, tile.get(), Brush{.tile = tile}, u"Rk_CreatePatternBrush");
}

const Font& Rk_CreateFontIndirect(const FontStyle& style) {
  return Shared(Cache().fonts, style, style, u"Rk_CreateFontIndirect");
}

DrawContext& Rk_CreateCompatibleDC() {
  std::list<PooledContext>& pool = Cache().pool;
  // Takes the first idle context and adds one only when all are busy, so the pool grows to the
  // largest number lent at once.
  auto entry = std::ranges::find(pool, false, &PooledContext::busy);
  if (entry == pool.end()) entry = StoreOrExit(u"Rk_CreateCompatibleDC", [&] { return pool.emplace(pool.end()); });
  entry->busy = true;
  return entry->context;
}

void Rk_DeleteDC(DrawContext* context) {
  if (!context) return;
  std::list<PooledContext>& pool = Cache().pool;
  // Compares addresses, so only the very object that was lent is accepted, not a copy of it.
  const auto entry = std::ranges::find(pool, context, [](PooledContext& pooled) { return &pooled.context; });
  if (entry == pool.end()) FatalErrorExit({}, u"Rk_DeleteDC: Attempt to delete illegal DC!");
  // Keeps the pool from pointing to a surface that its borrower may destroy next.
  entry->context.SetTarget(nullptr);
  entry->busy = false;
}

void FreeCachedPens() { Cache().pens.clear(); }

void FreeCachedBrushes() { Cache().solid_brushes.clear(); }

void FreeCachedPatternBrushes() { Cache().pattern_brushes.clear(); }

void FreeCachedFonts() { Cache().fonts.clear(); }

// Call it only when no context is lent: a borrower's reference would dangle, and returning it
// would no longer find the entry and end the program.
void FreeDcPool() { Cache().pool.clear(); }

void FreeGdiCache() {
  FreeCachedPens();
  FreeCachedBrushes();
  FreeCachedPatternBrushes();
  FreeCachedFonts();
  FreeDcPool();
}

}  // namespace wendomarix
