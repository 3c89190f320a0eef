// SDL drawing: textures uploaded on first use and re-uploaded when they change; quads that stay
// axis-aligned go through the copy path on whole pixels, everything else through geometry.
#include "engine/render/sdl_render_backend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/base/log.h"
#include "engine/render/software_triangles.h"
#include "engine/render/texture.h"

namespace engine {

// Blending one colour over an XRGB8888 surface as SDL's software renderer does, byte by byte in memory
// order (blue, green, red, the unused byte): what lay there times `keep`, over 255 or 256, plus `add`.
struct BlendRule {
  std::array<std::uint16_t, 4> keep{};
  std::array<std::uint16_t, 4> add{};
  bool over255 = false;
};

namespace {

constexpr std::uint64_t kEvictAfterFrames = 600;
// A stretched picture not drawn for a second is dropped; all of them together stay under 48 MB, so a
// garden's two backdrops, wallpaper and floor, each stretched past the screen's width, and the night over
// them are all kept.
constexpr std::uint64_t kKeepScaledFrames = 60;
constexpr std::int64_t kScaledPixelBudget = 12 << 20;
// Pictures with a tint applied, made at the tint's first frame so that a picture shows the same in every
// frame; a tint drawn for one frame only (a step of a fade) is dropped after it.
constexpr std::int64_t kTintedPixelBudget = 4 << 20;
constexpr std::uint32_t kNoTint = 0xffffffffu;
// The reused picture for sizes not kept holds at most a screen or two.
constexpr std::int64_t kScratchPixels = 2 << 20;
// Below this many pixels a turned picture is drawn straight away: the detour would cost more.
constexpr std::int64_t kLeastScratchGeometry = 64 * 64;
constexpr float kSnapDistance = 0.01f;

Uint8 ToByte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

std::uint32_t TintOf(const Color& color) {
  return static_cast<std::uint32_t>(ToByte(color.r)) << 24 |
         static_cast<std::uint32_t>(ToByte(color.g)) << 16 |
         static_cast<std::uint32_t>(ToByte(color.b)) << 8 | ToByte(color.a);
}

// A copy of an RGBA32 picture in ARGB8888 with the tint applied to every pixel as SDL's own tinting
// applies it when it draws (each channel times the tint's, divided by 255).
SDL_Surface* TintedCopy(SDL_Surface* surface, std::uint32_t tint) {
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!copy) return nullptr;
  const std::uint32_t mr = tint >> 24, mg = (tint >> 16) & 0xff, mb = (tint >> 8) & 0xff, ma = tint & 0xff;
  for (int y = 0; y < copy->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(copy->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * copy->pitch);
    for (int x = 0; x < copy->w; ++x) {
      const std::uint32_t p = row[x];
      row[x] = ((p >> 24) * ma / 255) << 24 | (((p >> 16) & 0xff) * mr / 255) << 16 |
               (((p >> 8) & 0xff) * mg / 255) << 8 | (p & 0xff) * mb / 255;
    }
  }
  return copy;
}

// The one colour (RGBA bytes) of an RGBA32 picture whose pixels are all the same; none otherwise.
std::optional<std::uint32_t> OneColour(const SDL_Surface& surface) {
  if (surface.format->format != SDL_PIXELFORMAT_RGBA32 || surface.w <= 0 || surface.h <= 0)
    return std::nullopt;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row =
        static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    if (std::memcmp(row, surface.pixels, 4) != 0) return std::nullopt;
    for (int x = 1; x < surface.w; ++x)
      if (std::memcmp(row + x * 4, row, 4) != 0) return std::nullopt;
  }
  const auto* rgba = static_cast<const Uint8*>(surface.pixels);
  return static_cast<std::uint32_t>(rgba[0]) << 24 | static_cast<std::uint32_t>(rgba[1]) << 16 |
         static_cast<std::uint32_t>(rgba[2]) << 8 | rgba[3];
}

// SDL's fill of a colour (RGBA bytes): what lay there times 255 minus alpha, plus the colour times alpha,
// each over 255; the unused byte cleared.
BlendRule FillRule(std::uint32_t rgba) {
  const unsigned alpha = rgba & 0xff;
  BlendRule rule;
  rule.over255 = true;
  for (unsigned byte = 0; byte < 3; ++byte) {
    rule.keep[byte] = static_cast<std::uint16_t>(255 - alpha);
    rule.add[byte] = static_cast<std::uint16_t>(((rgba >> (8 + 8 * byte)) & 0xff) * alpha / 255);
  }
  return rule;
}

// SDL's blending of a picture's pixel (RGBA bytes) in a copy: each byte times its alpha, plus what lay
// there times 255 minus alpha, each over 256; the unused byte takes the alpha as a colour of 255.
BlendRule CopyRule(std::uint32_t rgba) {
  const unsigned alpha = rgba & 0xff;
  BlendRule rule;
  for (unsigned byte = 0; byte < 4; ++byte) {
    const unsigned colour = byte == 3 ? 255 : (rgba >> (8 + 8 * byte)) & 0xff;
    rule.keep[byte] = static_cast<std::uint16_t>(255 - alpha);
    rule.add[byte] = static_cast<std::uint16_t>(colour * alpha >> 8);
  }
  return rule;
}

// Exact for every product of two bytes: (x + 1 + x / 256) / 256 is x / 255.
std::uint8_t Blended(std::uint8_t was, unsigned keep, unsigned add, bool over255) {
  const unsigned x = was * keep;
  return static_cast<std::uint8_t>(add + (over255 ? (x + 1 + (x >> 8)) >> 8 : x >> 8));
}

void BlendRow(std::uint8_t* bytes, int count, const BlendRule& rule) {
  int i = 0;
#if defined(__SSE2__)
  // Four pixels at a time in 16-bit lanes: the same sums.
  const __m128i keep = _mm_setr_epi16(rule.keep[0], rule.keep[1], rule.keep[2], rule.keep[3], rule.keep[0],
                                      rule.keep[1], rule.keep[2], rule.keep[3]);
  const __m128i add = _mm_setr_epi16(rule.add[0], rule.add[1], rule.add[2], rule.add[3], rule.add[0],
                                     rule.add[1], rule.add[2], rule.add[3]);
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
  const auto blend = [&](__m128i lanes) {
    lanes = _mm_mullo_epi16(lanes, keep);
    lanes = rule.over255
                ? _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lanes, one), _mm_srli_epi16(lanes, 8)), 8)
                : _mm_srli_epi16(lanes, 8);
    return _mm_add_epi16(lanes, add);
  };
  for (; i + 16 <= count; i += 16) {
    const __m128i was = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    const __m128i low = blend(_mm_unpacklo_epi8(was, zero)), high = blend(_mm_unpackhi_epi8(was, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + i), _mm_packus_epi16(low, high));
  }
#endif
  for (; i < count; ++i) bytes[i] = Blended(bytes[i], rule.keep[i & 3], rule.add[i & 3], rule.over255);
}

void BlendRect(SDL_Surface& surface, const SDL_Rect& box, const BlendRule& rule) {
  for (int y = box.y; y < box.y + box.h; ++y) {
    auto* row = static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    BlendRow(row + static_cast<std::ptrdiff_t>(box.x) * 4, box.w * 4, rule);
  }
}

// A row of ARGB8888 pixels blended over XRGB8888 ones as SDL's software copy blends them: a pixel of alpha
// 0 leaves what lay there, one of alpha 255 is copied whole, and any other takes CopyRule's sums.
// `mostlyClear` (a turned picture in its box): four clear pixels together are passed over at once.
void BlendPixelsRow(const std::uint32_t* from, std::uint32_t* onto, int count, bool mostlyClear = false) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
  const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
  const __m128i alphaAsColour = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
  const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
  const auto blend = [&](__m128i source, __m128i under) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xff), 0xff);
    const __m128i colour = _mm_or_si128(_mm_and_si128(source, colourLanes), alphaAsColour);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(colour, alpha), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(under, _mm_sub_epi16(full, alpha)), 8));
  };
  for (; i + 4 <= count; i += 4) {
    const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    if (mostlyClear && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(source, alphaBits), zero)) == 0xffff)
      continue;
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(onto + i));
    const __m128i low = blend(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(under, zero));
    const __m128i high = blend(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(under, zero));
    const __m128i alpha = _mm_and_si128(source, alphaBits);
    const __m128i whole = _mm_cmpeq_epi32(alpha, alphaBits), none = _mm_cmpeq_epi32(alpha, zero);
    __m128i out = _mm_andnot_si128(_mm_or_si128(whole, none), _mm_packus_epi16(low, high));
    out = _mm_or_si128(out, _mm_or_si128(_mm_and_si128(whole, source), _mm_and_si128(none, under)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(onto + i), out);
  }
#endif
  for (; i < count; ++i) {
    const std::uint32_t p = from[i], alpha = p >> 24, keep = 255 - alpha;
    if (alpha == 255) onto[i] = p;
    if (alpha == 0 || alpha == 255) continue;
    std::uint32_t out = 0;
    for (unsigned shift = 0; shift < 32; shift += 8) {
      const std::uint32_t colour = shift == 24 ? 255 : (p >> shift) & 0xff;
      out |= ((colour * alpha >> 8) + (((onto[i] >> shift) & 0xff) * keep >> 8)) << shift;
    }
    onto[i] = out;
  }
}

// Whether SDL blends copies onto an XRGB8888 target as BlendPixelsRow and CopyRule do (its blitters differ
// with the processor): rows of every alpha over every byte value, and rows of one colour, drawn by SDL and
// by the rules.
bool CopyBlendIsSdls(SDL_Renderer* renderer) {
  constexpr std::array<std::uint32_t, 6> kColours = {0x1a143730u, 0xffffff01u, 0xff008080u,
                                                     0x102030feu, 0x00000059u, 0x7f7f7f7fu};
  constexpr int kWide = 256, kHigh = 2 * static_cast<int>(kColours.size());
  std::vector<std::uint32_t> ground(kWide * kHigh), paint(kWide * kHigh), drawn(kWide * kHigh);
  for (int i = 0; i < kWide * kHigh; ++i) {
    const auto x = static_cast<std::uint32_t>(i % kWide), y = static_cast<std::uint32_t>(i / kWide);
    const std::uint32_t v = (x * 7 + y * 31) & 0xff, c = kColours[y % kColours.size()];
    ground[i] = v << 24 | x << 16 | (255 - v) << 8 | (x ^ 0x5a);
    // The first rows one colour each (RGBA bytes, kept as ARGB8888), the others every alpha.
    const std::uint32_t alpha = y < kColours.size() ? c & 0xff : x;
    paint[i] = alpha << 24 | c >> 8;
  }
  SDL_Texture* target =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, kWide, kHigh);
  SDL_Texture* picture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWide, kHigh);
  bool same = target && picture && SDL_UpdateTexture(target, nullptr, ground.data(), kWide * 4) == 0 &&
              SDL_UpdateTexture(picture, nullptr, paint.data(), kWide * 4) == 0;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  if (same && SDL_SetRenderTarget(renderer, target) == 0) {
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    same = SDL_RenderCopy(renderer, picture, nullptr, nullptr) == 0 &&
           SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, drawn.data(), kWide * 4) == 0;
    SDL_SetRenderTarget(renderer, previous);
  } else {
    same = false;
  }
  std::vector<std::uint32_t> byRule = ground;
  for (int y = 0; same && y < kHigh; ++y) {
    std::uint32_t* row = &byRule[static_cast<std::size_t>(y * kWide)];
    const std::uint32_t c = kColours[static_cast<std::size_t>(y) % kColours.size()];
    if (y < static_cast<int>(kColours.size())) {
      BlendRow(reinterpret_cast<std::uint8_t*>(row), kWide * 4, CopyRule(c));
    } else {
      BlendPixelsRow(&paint[static_cast<std::size_t>(y * kWide)], row, kWide);
    }
  }
  same = same && byRule == drawn;
  if (picture) SDL_DestroyTexture(picture);
  if (target) SDL_DestroyTexture(target);
  return same;
}

std::vector<software::Corner> CornersOf(const SDL_Vertex* vertices, std::size_t count) {
  std::vector<software::Corner> corners(count);
  for (std::size_t i = 0; i < count; ++i)
    corners[i] = {vertices[i].position.x, vertices[i].position.y, vertices[i].tex_coord.x,
                  vertices[i].tex_coord.y};
  return corners;
}

// Whether SDL's software triangles, unblended, copy the texels software::CopyTriangles does: quads turned
// both ways, stretched, shrunk, mirrored and past the target's edges, on fractions of pixels, drawn over
// one another.
bool TrianglesAreSdls(SDL_Renderer* renderer) {
  constexpr int kPictureWide = 37, kPictureHigh = 29, kWide = 120, kHigh = 100;
  std::vector<std::uint32_t> picture(kPictureWide * kPictureHigh), drawn(kWide * kHigh), ours(kWide * kHigh);
  for (std::size_t i = 0; i < picture.size(); ++i)
    picture[i] = static_cast<std::uint32_t>(i * 2654435761u) | 0x01000000u;
  std::vector<SDL_Vertex> vertices;
  constexpr std::array<std::array<float, 5>, 7> kQuads = {{// centre x, y, half width, half height, turn
                                                           {40.3f, 35.7f, 30.2f, 18.1f, 0.31f},
                                                           {80.5f, 60.25f, 25.0f, 40.4f, -0.77f},
                                                           {10.9f, 90.1f, 40.0f, 12.0f, 1.9f},
                                                           {100.0f, 20.0f, 8.3f, 5.1f, 2.6f},
                                                           {60.0f, 50.0f, 70.0f, 55.0f, -2.2f},
                                                           {30.6f, 70.4f, 14.5f, 26.5f, 0.05f},
                                                           {90.2f, 85.9f, 22.0f, 22.0f, -0.4f}}};
  for (std::size_t q = 0; q < kQuads.size(); ++q) {
    const auto [cx, cy, hw, hh, turn] = kQuads[q];
    const float c = std::cos(turn), s = std::sin(turn);
    std::array<SDL_Vertex, 4> corner{};
    const std::array<std::array<float, 2>, 4> unit = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (std::size_t k = 0; k < 4; ++k) {
      const float x = unit[k][0] * hw, y = unit[k][1] * hh;
      // Every other quad mirrored in its texture coordinates.
      const float u = (q % 2 == 0) == (unit[k][0] < 0) ? 0.0f : 1.0f, v = unit[k][1] < 0 ? 0.0f : 1.0f;
      corner[k] = {{cx + x * c - y * s, cy + x * s + y * c}, {255, 255, 255, 255}, {u, v}};
    }
    for (const std::size_t k : {0, 1, 2, 0, 2, 3}) vertices.push_back(corner[k]);
  }
  SDL_Texture* target =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWide, kHigh);
  SDL_Texture* source = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          kPictureWide, kPictureHigh);
  bool same = target && source && SDL_UpdateTexture(source, nullptr, picture.data(), kPictureWide * 4) == 0;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  if (same && SDL_SetRenderTarget(renderer, target) == 0) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    same = SDL_RenderGeometry(renderer, source, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                              0) == 0 &&
           SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, drawn.data(), kWide * 4) == 0;
    SDL_SetRenderTarget(renderer, previous);
  } else {
    same = false;
  }
  const std::vector<software::Corner> corners = CornersOf(vertices.data(), vertices.size());
  same = same &&
         software::CopyTriangles({picture.data(), kPictureWide, kPictureHigh, kPictureWide}, corners.data(),
                                 static_cast<int>(corners.size()), {ours.data(), kWide, kHigh, kWide}) &&
         ours == drawn;
  if (source) SDL_DestroyTexture(source);
  if (target) SDL_DestroyTexture(target);
  return same;
}

bool Near(float a, float b) {
  return std::fabs(a - b) < 0.01f;
}

// Float noise (63.99997) goes to the whole pixel it stands for; anything else is cut toward zero as
// SDL's own conversion does, so pictures stay where they have always been drawn.
int WholePixels(float v) {
  const float nearest = std::round(v);
  return static_cast<int>(std::fabs(v - nearest) < kSnapDistance ? nearest : std::trunc(v));
}

bool EnsureVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  // Without a display the dummy driver still gives windows with software framebuffers.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  Log::Error(std::string("SDL video could not start: ") + SDL_GetError());
  return false;
}

// Textures in the layout renderers draw fastest from (SDL's fast blend blitters read ARGB8888).
SDL_Texture* TextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (surface->format->format == SDL_PIXELFORMAT_ARGB8888)
    return SDL_CreateTextureFromSurface(renderer, surface);
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!converted) return SDL_CreateTextureFromSurface(renderer, surface);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, converted);
  SDL_FreeSurface(converted);
  return texture;
}

// Every pixel of an RGBA32 picture fully covers what is under it.
bool IsOpaque(const SDL_Surface& surface) {
  if (surface.format->format != SDL_PIXELFORMAT_RGBA32) return false;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row =
        static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    for (int x = 0; x < surface.w; ++x)
      if (row[x * 4 + 3] != 255) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window, SdlDrawOptions options) {
  if (!window) return nullptr;
  std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend());
  backend->options_ = options;
  backend->window_ = window;
  if (!backend->CreateRenderer(window, false)) {
    Log::Error(std::string("no SDL renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  return backend;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(int width, int height, SdlDrawOptions options) {
  if (!EnsureVideo()) return nullptr;
  std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend());
  backend->options_ = options;
  if (!backend->CreateOffscreenTarget(width, height)) return nullptr;
  return backend;
}

bool SdlRenderBackend::CreateRenderer(SDL_Window* window, bool softwareOnly) {
  // SDL leaves batching off when a back end is named, so the hint is always set.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, options_.batching ? "1" : "0");
  if (softwareOnly) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
  } else {
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) return false;
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  copyBlendIsSdls_ = software_ && CopyBlendIsSdls(renderer_);
  trianglesAreSdls_ = software_ && TrianglesAreSdls(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

bool SdlRenderBackend::CreateOffscreenTarget(int width, int height) {
  DropTextures();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_HIDDEN);
  if (!window_) {
    Log::Error(std::string("no offscreen window: ") + SDL_GetError());
    return false;
  }
  if (!CreateRenderer(window_, true)) {
    Log::Error(std::string("no software renderer: ") + SDL_GetError());
    return false;
  }
  offscreen_ = true;
  return true;
}

SdlRenderBackend::~SdlRenderBackend() {
  DropTextures();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (offscreen_ && window_) SDL_DestroyWindow(window_);
}

void SdlRenderBackend::DestroyPicture(SDL_Texture* texture) {
  if (!texture) return;
  if (auto it = pixelsOf_.find(texture); it != pixelsOf_.end()) {
    SDL_FreeSurface(it->second);
    pixelsOf_.erase(it);
  }
  SDL_DestroyTexture(texture);
}

void SdlRenderBackend::KeepPixels(SDL_Texture* texture, SDL_Surface* pixels) {
  if (!texture || !pixels) {
    SDL_FreeSurface(pixels);
    return;
  }
  if (auto [it, fresh] = pixelsOf_.try_emplace(texture, pixels); !fresh) {
    SDL_FreeSurface(it->second);
    it->second = pixels;
  }
}

void SdlRenderBackend::DropTextures() {
  for (auto& [key, cached] : textures_) DestroyPicture(cached.texture);
  textures_.clear();
  for (auto& [key, picture] : scaled_) DestroyPicture(picture.texture);
  scaled_.clear();
  scaledPixels_ = 0;
  for (auto& [key, picture] : tinted_) DestroyPicture(picture.texture);
  tinted_.clear();
  tintedPixels_ = 0;
  if (layer_) SDL_DestroyTexture(layer_);
  layer_ = nullptr;
  if (scratch_) SDL_DestroyTexture(scratch_);
  scratch_ = nullptr;
  scratchWidth_ = scratchHeight_ = 0;
  layerPlan_.Reset();
}

void SdlRenderBackend::SetKeepStaticLayer(bool keep) {
  options_.keepStaticLayer = keep;
}

void SdlRenderBackend::EvictUnused() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frameNumber_ - it->second.lastUsed > kEvictAfterFrames) {
      DestroyPicture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderBackend::EvictScaledPictures() {
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    ScaledPicture& picture = it->second;
    // A size seen for one frame only is forgotten at once: animated sizes never build pictures.
    const bool stale = picture.texture ? frameNumber_ - picture.lastUsed > kKeepScaledFrames
                                       : picture.lastUsed < frameNumber_;
    if (stale) {
      if (picture.texture) {
        DestroyPicture(picture.texture);
        scaledPixels_ -= static_cast<std::int64_t>(std::get<6>(it->first)) * std::get<7>(it->first);
      }
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderBackend::EvictTintedPictures() {
  for (auto it = tinted_.begin(); it != tinted_.end();) {
    TintedPicture& picture = it->second;
    const bool once = picture.firstUsed == picture.lastUsed && picture.lastUsed < frameNumber_;
    if (once || frameNumber_ - picture.lastUsed > kKeepScaledFrames) {
      DestroyPicture(picture.texture);
      tintedPixels_ -= picture.pixels;
      it = tinted_.erase(it);
    } else {
      ++it;
    }
  }
}

std::size_t SdlRenderBackend::tintedPictureCount() const {
  return static_cast<std::size_t>(
      std::count_if(tinted_.begin(), tinted_.end(), [](const auto& entry) { return entry.second.texture; }));
}

std::size_t SdlRenderBackend::scaledPictureCount() const {
  return static_cast<std::size_t>(
      std::count_if(scaled_.begin(), scaled_.end(), [](const auto& entry) { return entry.second.texture; }));
}

const SdlRenderBackend::CachedTexture* SdlRenderBackend::Upload(const Texture& texture) {
  CachedTexture& cached = textures_[&texture];
  if (cached.texture && cached.id == texture.id() && cached.version == texture.version()) {
    cached.lastUsed = frameNumber_;
    return &cached;
  }
  DestroyPicture(cached.texture);
  SDL_Surface* surface = texture.surface();
  cached.opaque = surface && IsOpaque(*surface);
  cached.texture = nullptr;
  if (surface && KeepsPixels() && !cached.opaque) {
    // Translucent pictures keep their pixels in the drawing format, for blending them ourselves.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    cached.texture = argb ? SDL_CreateTextureFromSurface(renderer_, argb) : nullptr;
    KeepPixels(cached.texture, argb);
  }
  if (surface && !cached.texture)
    cached.texture = fastCopies() ? TextureFromSurface(renderer_, surface)
                                  : SDL_CreateTextureFromSurface(renderer_, surface);
  cached.oneColour = surface ? OneColour(*surface) : std::nullopt;
  cached.id = texture.id();
  cached.version = texture.version();
  cached.lastUsed = frameNumber_;
  if (cached.texture) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
  return &cached;
}

SDL_Texture* SdlRenderBackend::TintedPictureFor(const Texture& picture, std::uint32_t tint) {
  auto [it, fresh] = tinted_.try_emplace(TintKey{picture.id(), picture.version(), tint});
  TintedPicture& entry = it->second;
  if (fresh) entry.firstUsed = frameNumber_;
  entry.lastUsed = frameNumber_;
  const std::int64_t pixels = static_cast<std::int64_t>(picture.width()) * picture.height();
  if (!entry.texture && picture.surface() && tintedPixels_ + pixels <= kTintedPixelBudget) {
    SDL_Surface* copy = TintedCopy(picture.surface(), tint);
    entry.texture = copy ? SDL_CreateTextureFromSurface(renderer_, copy) : nullptr;
    if (KeepsPixels()) {
      KeepPixels(entry.texture, copy);
    } else {
      SDL_FreeSurface(copy);
    }
    if (entry.texture) {
      SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      entry.pixels = pixels;
      tintedPixels_ += pixels;
    }
  }
  return entry.texture;
}

SdlRenderBackend::Source SdlRenderBackend::SourceFor(const struct DrawCommand& command) {
  const CachedTexture* cached = command.texture ? Upload(*command.texture) : nullptr;
  if (!cached || !cached->texture) return {};
  Source source{cached->texture, cached->opaque, kNoTint};
  const std::uint32_t tint = TintOf(command.color);
  if (tint == kNoTint || !options_.keepTintedPictures || !software_ || !fastCopies()) return source;
  if (SDL_Texture* tinted = TintedPictureFor(*command.texture, tint)) {
    source = {tinted, cached->opaque && (tint & 0xff) == 255, tint};
  }
  return source;
}

std::uint32_t SdlRenderBackend::ScreenFormat() const {
  const Uint32 format = window_ ? SDL_GetWindowPixelFormat(window_) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
  return format == SDL_PIXELFORMAT_UNKNOWN ? Uint32{SDL_PIXELFORMAT_ARGB8888} : format;
}

SDL_Texture* SdlRenderBackend::StretchInto(SDL_Texture* texture, const SDL_Rect& src, int width, int height,
                                           std::uint32_t format) {
  SDL_Texture* target = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) return nullptr;
  if (!StretchOnto(target, texture, src, width, height)) {
    SDL_DestroyTexture(target);
    return nullptr;
  }
  return target;
}

bool SdlRenderBackend::StretchOnto(SDL_Texture* target, SDL_Texture* texture, const SDL_Rect& src, int width,
                                   int height) {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  bool ok = SDL_SetRenderTarget(renderer_, target) == 0;
  if (ok) {
    // The pixels as they are, alpha included; tint and blending apply when the copy is drawn.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Rect into{0, 0, width, height};
    ok = SDL_RenderCopy(renderer_, texture, &src, &into) == 0;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, previous);
  }
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
  return ok;
}

// A size not kept (yet) is stretched into one reused picture and copied from there: the same pixels as
// a kept picture gives, and several times cheaper than SDL's blending while it stretches.
SDL_Texture* SdlRenderBackend::StretchIntoScratch(SDL_Texture* texture, const SDL_Rect& src, int width,
                                                  int height) {
  SDL_Texture* scratch = Scratch(width, height);
  return scratch && StretchOnto(scratch, texture, src, width, height) ? scratch : nullptr;
}

SDL_Texture* SdlRenderBackend::Scratch(int width, int height) {
  if (static_cast<std::int64_t>(width) * height > kScratchPixels) return nullptr;
  if (!scratch_ || scratchWidth_ < width || scratchHeight_ < height) {
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratchWidth_ = std::max(scratchWidth_, width);
    scratchHeight_ = std::max(scratchHeight_, height);
    scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, scratchWidth_,
                                 scratchHeight_);
    if (!scratch_) {
      scratchWidth_ = scratchHeight_ = 0;
      return nullptr;
    }
  }
  return scratch_;
}

SDL_Texture* SdlRenderBackend::ScaledPictureFor(const Texture& picture, const Source& source,
                                                const SDL_Rect& src, int width, int height, bool plainCopy) {
  const ScaledKey key{picture.id(), picture.version(), src.x,    src.y, src.w, src.h, width,
                      height,       source.tint,       plainCopy};
  auto [it, fresh] = scaled_.try_emplace(key);
  ScaledPicture& entry = it->second;
  if (fresh) entry.firstUsed = frameNumber_;
  entry.lastUsed = frameNumber_;
  const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
  if (!entry.texture && entry.firstUsed < frameNumber_ && scaledPixels_ + pixels <= kScaledPixelBudget) {
    entry.texture = StretchInto(source.texture, src, width, height,
                                plainCopy ? ScreenFormat() : Uint32{SDL_PIXELFORMAT_ARGB8888});
    if (entry.texture) scaledPixels_ += pixels;
    if (entry.texture && !plainCopy && KeepsPixels()) KeepPixels(entry.texture, ReadBack(entry.texture));
  }
  return entry.texture;
}

void SdlRenderBackend::DrawCopy(const struct DrawCommand& command, const Source& source, SDL_Rect src,
                                const SDL_FRect& edges, int flip) {
  // A tint already in the picture's pixels is not applied again.
  const std::uint32_t tint = source.tint == kNoTint ? TintOf(command.color) : kNoTint;
  const Uint8 r = tint >> 24, g = (tint >> 16) & 0xff, b = (tint >> 8) & 0xff, a = tint & 0xff;
  SDL_Texture* texture = source.texture;
  const bool opaque = source.opaque;
  if (!fastCopies()) {
    if (!texture) {
      SDL_SetRenderDrawColor(renderer_, r, g, b, a);
      SDL_RenderFillRectF(renderer_, &edges);
      return;
    }
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_RenderCopyExF(renderer_, texture, &src, &edges, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  const SDL_Rect dst{WholePixels(edges.x), WholePixels(edges.y), WholePixels(edges.w), WholePixels(edges.h)};
  if (dst.w <= 0 || dst.h <= 0) return;
  if (!texture) {
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_RenderFillRect(renderer_, &dst);
    return;
  }
  if (options_.keepScaledPictures && software_ && (dst.w != src.w || dst.h != src.h)) {
    SDL_Texture* scaled = ScaledPictureFor(*command.texture, source, src, dst.w, dst.h,
                                           opaque && a == 255 && flip == SDL_FLIP_NONE);
    if (!scaled) scaled = StretchIntoScratch(texture, src, dst.w, dst.h);
    if (scaled) {
      texture = scaled;
      src = {0, 0, dst.w, dst.h};
    }
  }
  const bool blended = !(opaque && a == 255);
  if (flip == SDL_FLIP_NONE && blended && tint == kNoTint && BlendPictureOntoScreen(texture, src, dst))
    return;
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  if (flip == SDL_FLIP_NONE) {
    // Blending an opaque picture gives its own pixels back; a plain copy is much cheaper in software.
    SDL_SetTextureBlendMode(texture, opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, texture, &src, &dst);
  } else {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
}

// A picture of one opaque colour is a plain fill of its colour tinted as SDL tints a copy of it, with the
// same blending: the same pixels without stretching anything, in a fraction of the time. One of a
// translucent colour is blended as its kept tinted copy would be.
bool SdlRenderBackend::DrawOneColour(const struct DrawCommand& command, const SDL_FRect& edges) {
  if (!software_ || !fastCopies() || !command.texture) return false;
  const CachedTexture* cached = Upload(*command.texture);
  if (!cached->oneColour) return false;
  const std::uint32_t colour = *cached->oneColour, tint = TintOf(command.color);
  const auto channel = [&](int shift) {
    return static_cast<std::uint32_t>(((colour >> shift) & 0xff) * ((tint >> shift) & 0xff) / 255) << shift;
  };
  const SDL_Rect dst{WholePixels(edges.x), WholePixels(edges.y), WholePixels(edges.w), WholePixels(edges.h)};
  if (!cached->opaque) {
    const std::uint32_t tinted = channel(24) | channel(16) | channel(8) | channel(0);
    const std::uint32_t alpha = tinted & 0xff;
    if (!options_.keepTintedPictures || !KeepsPixels() || alpha == 0 || alpha == 255) return false;
    return dst.w <= 0 || dst.h <= 0 || BlendOntoScreen(dst, CopyRule(tinted));
  }
  if (dst.w <= 0 || dst.h <= 0) return true;
  const std::uint32_t rgba = channel(24) | channel(16) | channel(8) | (tint & 0xff);
  const std::uint32_t alpha = rgba & 0xff;
  if (alpha != 0 && alpha != 255 && BlendOntoScreen(dst, FillRule(rgba))) return true;
  SDL_SetRenderDrawColor(renderer_, rgba >> 24, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, alpha);
  SDL_RenderFillRect(renderer_, &dst);
  return true;
}

// SDL's software renderer blends pixel by pixel with sums of its own for each: a dimming over the whole
// screen took over a millisecond. The screen's own pixels, once what was queued before is drawn, take
// the same sums four pixels at a time.
bool SdlRenderBackend::BlendOntoScreen(const SDL_Rect& box, const BlendRule& rule) {
  if (!options_.ownBlending || SDL_GetRenderTarget(renderer_) || !window_) return false;
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen || screen->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(screen)) return false;
  SDL_Rect clipped{};
  const SDL_Rect whole{0, 0, screen->w, screen->h};
  if (!SDL_IntersectRect(&box, &whole, &clipped)) return true;
  if (SDL_RenderFlush(renderer_) != 0) return false;
  BlendRect(*screen, clipped, rule);
  return true;
}

SDL_Surface* SdlRenderBackend::ReadBack(SDL_Texture* texture) {
  int w = 0, h = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return nullptr;
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  const bool read =
      pixels && SDL_SetRenderTarget(renderer_, texture) == 0 &&
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) == 0;
  SDL_SetRenderTarget(renderer_, previous);
  if (read) return pixels;
  SDL_FreeSurface(pixels);
  return nullptr;
}

// SDL's software blending of a copy takes several nanoseconds a pixel; a picture whose pixels are kept
// beside it, copied 1:1 onto the screen, takes the same sums four pixels at a time.
bool SdlRenderBackend::BlendPictureOntoScreen(SDL_Texture* texture, const SDL_Rect& src,
                                              const SDL_Rect& dst) {
  const auto it = pixelsOf_.find(texture);
  if (it == pixelsOf_.end() || src.w != dst.w || src.h != dst.h) return false;
  const SDL_Surface& from = *it->second;
  if (src.x < 0 || src.y < 0 || src.x + src.w > from.w || src.y + src.h > from.h) return false;
  if (SDL_GetRenderTarget(renderer_) || !window_) return false;
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen || screen->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(screen)) return false;
  SDL_Rect clipped{};
  const SDL_Rect whole{0, 0, screen->w, screen->h};
  if (!SDL_IntersectRect(&dst, &whole, &clipped)) return true;
  if (SDL_RenderFlush(renderer_) != 0) return false;
  for (int y = 0; y < clipped.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const Uint8*>(from.pixels) +
        static_cast<std::ptrdiff_t>(src.y + clipped.y - dst.y + y) * from.pitch);
    auto* onto = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(screen->pixels) +
                                                  static_cast<std::ptrdiff_t>(clipped.y + y) * screen->pitch);
    BlendPixelsRow(row + src.x + clipped.x - dst.x, onto + clipped.x, clipped.w);
  }
  return true;
}

bool SdlRenderBackend::PlaceCopy(const Frame& frame, const struct DrawCommand& command, SDL_FRect& edges,
                                 SDL_Rect& src, int& flip) const {
  const float h = static_cast<float>(frame.height);
  const DrawVertex* v = &frame.vertices[command.firstVertex];
  if (command.shape != DrawCommand::Shape::kQuad || !Near(v[0].position.y, v[1].position.y) ||
      !Near(v[2].position.y, v[3].position.y) || !Near(v[0].position.x, v[3].position.x) ||
      !Near(v[1].position.x, v[2].position.x))
    return false;
  const float left = std::min(v[0].position.x, v[1].position.x);
  const float right = std::max(v[0].position.x, v[1].position.x);
  const float bottom = std::min(v[0].position.y, v[3].position.y);
  const float top = std::max(v[0].position.y, v[3].position.y);
  edges = {left, h - top, right - left, top - bottom};
  src = {};
  flip = SDL_FLIP_NONE;
  if (!command.texture) return true;
  // Mirrored corners or mirrored uvs both flip; together they cancel.
  const bool mirroredX = (v[1].position.x < v[0].position.x) != (v[1].uv.x < v[0].uv.x);
  const bool mirroredY = (v[3].position.y < v[0].position.y) != (v[3].uv.y > v[0].uv.y);
  const float tw = static_cast<float>(command.texture->width());
  const float th = static_cast<float>(command.texture->height());
  const float u0 = std::min(v[0].uv.x, v[1].uv.x), u1 = std::max(v[0].uv.x, v[1].uv.x);
  const float t0 = std::min(v[0].uv.y, v[3].uv.y), t1 = std::max(v[0].uv.y, v[3].uv.y);
  src = {static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(t0 * th)),
         static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((t1 - t0) * th))};
  flip = (mirroredX ? SDL_FLIP_HORIZONTAL : 0) | (mirroredY ? SDL_FLIP_VERTICAL : 0);
  return true;
}

void SdlRenderBackend::DrawCommand(const Frame& frame, const struct DrawCommand& command) {
  const float h = static_cast<float>(frame.height);
  const DrawVertex* v = &frame.vertices[command.firstVertex];
  SDL_FRect edges{};
  SDL_Rect src{};
  int flip = SDL_FLIP_NONE;
  const bool copy = PlaceCopy(frame, command, edges, src, flip);
  if (copy && DrawOneColour(command, edges)) return;
  const Source source = SourceFor(command);
  SDL_Texture* texture = source.texture;
  if (copy) {
    if (!texture) return DrawCopy(command, {}, {}, edges, SDL_FLIP_NONE);
    if (src.w <= 0 || src.h <= 0) return;
    return DrawCopy(command, source, src, edges, flip);
  }
  const std::uint32_t tint = source.tint == kNoTint ? TintOf(command.color) : kNoTint;
  const Uint8 r = tint >> 24, g = (tint >> 16) & 0xff, b = (tint >> 8) & 0xff, a = tint & 0xff;
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  std::vector<SDL_Vertex> vertices;
  auto push = [&](const DrawVertex& d) {
    vertices.push_back({{d.position.x, h - d.position.y}, {r, g, b, a}, {d.uv.x, d.uv.y}});
  };
  if (command.shape == DrawCommand::Shape::kQuad) {
    for (int i : {0, 1, 2, 0, 2, 3}) push(v[i]);
  } else {
    for (std::uint32_t i = 0; i < command.vertexCount; ++i) push(v[i]);
  }
  if (texture && software_ && fastCopies() &&
      DrawGeometryThroughScratch(texture, vertices, frame.width, frame.height))
    return;
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

// SDL's software triangles blend and tint pixel by pixel on a slow path; copied plainly into the reused
// picture and blended from there in one copy, a large turned picture costs a fraction of that.
bool SdlRenderBackend::DrawGeometryThroughScratch(SDL_Texture* texture, std::vector<SDL_Vertex>& vertices,
                                                  int screenWidth, int screenHeight) {
  float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
  for (const SDL_Vertex& vertex : vertices) {
    minX = std::min(minX, vertex.position.x), maxX = std::max(maxX, vertex.position.x);
    minY = std::min(minY, vertex.position.y), maxY = std::max(maxY, vertex.position.y);
  }
  const int left = std::max(0, static_cast<int>(std::floor(minX)) - 1);
  const int top = std::max(0, static_cast<int>(std::floor(minY)) - 1);
  const int right = std::min(screenWidth, static_cast<int>(std::ceil(maxX)) + 1);
  const int bottom = std::min(screenHeight, static_cast<int>(std::ceil(maxY)) + 1);
  const int w = right - left, h = bottom - top;
  if (w <= 0 || h <= 0) return true;  // nothing of it on the screen
  if (static_cast<std::int64_t>(w) * h < kLeastScratchGeometry) return false;
  const SDL_Color tint = vertices[0].color;
  for (SDL_Vertex& vertex : vertices) {
    // Whole-pixel shifts keep every pixel the rasteriser covers.
    vertex.position.x -= static_cast<float>(left);
    vertex.position.y -= static_cast<float>(top);
    vertex.color = {255, 255, 255, 255};
  }
  const SDL_Rect onScreen{left, top, w, h};
  const bool untinted = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  if (untinted && BlendTurnedOntoScreen(texture, vertices, onScreen)) return true;
  SDL_Texture* scratch = Scratch(w, h);
  if (!scratch) return false;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, scratch) != 0) return false;
  const SDL_Rect area{0, 0, w, h};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer_, &area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const bool drawn = SDL_RenderGeometry(renderer_, texture, vertices.data(),
                                        static_cast<int>(vertices.size()), nullptr, 0) == 0;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, previous);
  if (!drawn) return false;
  SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(scratch, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(scratch, tint.a);
  SDL_RenderCopy(renderer_, scratch, &area, &onScreen);
  return true;
}

// The reused picture cleared, the triangles copied into it and the picture blended 1:1, all with SDL's
// sums, and without SDL's division per pixel.
bool SdlRenderBackend::BlendTurnedOntoScreen(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                                             const SDL_Rect& box) {
  if (!options_.ownTurnedPictures || !trianglesAreSdls_ || !KeepsPixels()) return false;
  const auto it = pixelsOf_.find(texture);
  if (it == pixelsOf_.end() || SDL_GetRenderTarget(renderer_) || !window_) return false;
  const SDL_Surface& from = *it->second;
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen || screen->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(screen)) return false;
  SDL_Rect clipped{};
  const SDL_Rect whole{0, 0, screen->w, screen->h};
  if (!SDL_IntersectRect(&box, &whole, &clipped) || clipped.x != box.x || clipped.y != box.y) return false;
  turned_.assign(static_cast<std::size_t>(box.w) * box.h, 0);
  const std::vector<software::Corner> corners = CornersOf(vertices.data(), vertices.size());
  const software::Pixels source{static_cast<std::uint32_t*>(from.pixels), from.w, from.h, from.pitch / 4};
  if (!software::CopyTriangles(source, corners.data(), static_cast<int>(corners.size()),
                               {turned_.data(), box.w, box.h, box.w}) ||
      SDL_RenderFlush(renderer_) != 0)
    return false;
  for (int y = 0; y < clipped.h; ++y) {
    auto* onto = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(screen->pixels) +
                                                  static_cast<std::ptrdiff_t>(box.y + y) * screen->pitch);
    BlendPixelsRow(&turned_[static_cast<std::size_t>(y) * box.w], onto + box.x, clipped.w, true);
  }
  return true;
}

void SdlRenderBackend::TouchCommand(const Frame& frame, const struct DrawCommand& command) {
  // A picture of one colour is filled, never stretched or tinted.
  const CachedTexture* cached = command.texture ? Upload(*command.texture) : nullptr;
  const bool filled = cached && cached->oneColour && (cached->opaque || KeepsPixels());
  if (!cached || filled || !fastCopies() || !options_.keepScaledPictures || !software_) return;
  const Source source = SourceFor(command);
  if (!source.texture) return;
  SDL_FRect edges{};
  SDL_Rect src{};
  int flip = SDL_FLIP_NONE;
  if (!PlaceCopy(frame, command, edges, src, flip) || src.w <= 0 || src.h <= 0) return;
  const SDL_Rect dst{WholePixels(edges.x), WholePixels(edges.y), WholePixels(edges.w), WholePixels(edges.h)};
  if (dst.w <= 0 || dst.h <= 0 || (dst.w == src.w && dst.h == src.h)) return;
  const bool plainCopy = source.opaque && (source.tint != kNoTint || (TintOf(command.color) & 0xff) == 255) &&
                         flip == SDL_FLIP_NONE;
  ScaledPictureFor(*command.texture, source, src, dst.w, dst.h, plainCopy);
}

// The screen as drawn so far becomes the layer, in the screen's own format, so copying it back gives the
// very same pixels.
bool SdlRenderBackend::KeepLayer() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
  Uint32 format = window_ ? SDL_GetWindowPixelFormat(window_) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
  if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
  if (layer_) {
    Uint32 had = 0;
    int lw = 0, lh = 0;
    if (SDL_QueryTexture(layer_, &had, nullptr, &lw, &lh) != 0 || had != format || lw != w || lh != h) {
      SDL_DestroyTexture(layer_);
      layer_ = nullptr;
    }
  }
  if (!layer_) layer_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!layer_) return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(layer_, nullptr, &pixels, &pitch) != 0) return false;
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, format, pixels, pitch) == 0;
  SDL_UnlockTexture(layer_);
  SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(layer_, 255, 255, 255);
  SDL_SetTextureAlphaMod(layer_, 255);
  return read;
}

// Software draws the layer straight into a picture it keeps, in the screen's own format, so copying it
// gives the very pixels drawing onto the screen gives: no reading back, and a layer that grows by drawing
// that nothing of it after reaches has just that drawn onto it.
bool SdlRenderBackend::DrawIntoLayer(const Frame& frame, const StaticLayerPlan::Step& step) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
  const Uint32 format = ScreenFormat();
  bool fresh = !step.grows;
  if (layer_) {
    Uint32 had = 0;
    int access = 0, lw = 0, lh = 0;
    if (SDL_QueryTexture(layer_, &had, &access, &lw, &lh) != 0 || had != format ||
        access != SDL_TEXTUREACCESS_TARGET || lw != w || lh != h) {
      SDL_DestroyTexture(layer_);
      layer_ = nullptr;
    }
  }
  if (!layer_) {
    layer_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    fresh = true;
  }
  if (!layer_ || SDL_SetRenderTarget(renderer_, layer_) != 0) return false;
  if (fresh) {
    const Color& c = frame.clearColor;
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
    SDL_RenderClear(renderer_);
  }
  const std::vector<bool>& drawn = fresh ? step.inLayer : step.joining;
  for (std::size_t i = 0; i < frame.commands.size(); ++i)
    if (drawn[i]) DrawCommand(frame, frame.commands[i]);
  const bool back = SDL_SetRenderTarget(renderer_, nullptr) == 0;
  SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(layer_, 255, 255, 255);
  SDL_SetTextureAlphaMod(layer_, 255);
  return back;
}

void SdlRenderBackend::LayerLost() {
  // Drawing everything every frame shows the same; say so once and go on without the layer.
  Log::Warning(std::string("the static layer could not be kept, everything is drawn every frame: ") +
               SDL_GetError());
  options_.keepStaticLayer = false;
  layerPlan_.Reset();
  if (layer_) SDL_DestroyTexture(layer_);
  layer_ = nullptr;
  SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlRenderBackend::DrawLayer() {
  SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
}

void SdlRenderBackend::Submit(const Frame& frame) {
  if (!renderer_) return;
  ++frameNumber_;
  if (offscreen_) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if ((w != frame.width || h != frame.height) && frame.width > 0 && frame.height > 0)
      CreateOffscreenTarget(frame.width, frame.height);
    if (!renderer_) return;
  }
  using Action = StaticLayerPlan::Action;
  static const StaticLayerPlan::Step kDrawAll;
  const StaticLayerPlan::Step& step =
      options_.keepStaticLayer ? layerPlan_.Next(frame, layer_ != nullptr) : kDrawAll;
  // The layer covers the whole screen, cleared as it was drawn; software draws a new one into itself.
  if (step.action == Action::kDrawAll || (step.action == Action::kBuild && !software_)) {
    const Color& c = frame.clearColor;
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
    SDL_RenderClear(renderer_);
  }
  const std::size_t count = frame.commands.size();
  if (step.action == Action::kKeep) {
    DrawLayer();
    for (std::size_t i = 0; i < count; ++i) {
      if (step.inLayer[i]) {
        TouchCommand(frame, frame.commands[i]);
      } else {
        DrawCommand(frame, frame.commands[i]);
      }
    }
  } else if (step.action == Action::kBuild && software_) {
    if (DrawIntoLayer(frame, step)) {
      ++layerBuilds_;
      DrawLayer();
    } else {
      LayerLost();
      const Color& c = frame.clearColor;
      SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
      SDL_RenderClear(renderer_);
      for (std::size_t i = 0; i < count; ++i)
        if (step.inLayer[i]) DrawCommand(frame, frame.commands[i]);
    }
    for (std::size_t i = 0; i < count; ++i)
      if (!step.inLayer[i]) DrawCommand(frame, frame.commands[i]);
  } else if (step.action == Action::kBuild) {
    for (std::size_t i = 0; i < count; ++i)
      if (step.inLayer[i]) DrawCommand(frame, frame.commands[i]);
    if (KeepLayer()) {
      ++layerBuilds_;
    } else {
      LayerLost();
    }
    for (std::size_t i = 0; i < count; ++i)
      if (!step.inLayer[i]) DrawCommand(frame, frame.commands[i]);
  } else {
    for (const auto& command : frame.commands) DrawCommand(frame, command);
  }
  if (offscreen_) {
    SDL_RenderFlush(renderer_);
  } else {
    SDL_RenderPresent(renderer_);
  }
  EvictScaledPictures();
  EvictTintedPictures();
  if (frameNumber_ % 120 == 0) EvictUnused();
}

SDL_Surface* SdlRenderBackend::ReadPixels() const {
  if (!renderer_) return nullptr;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) !=
      0) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

bool SdlRenderBackend::SaveScreenshot(const std::filesystem::path& file) {
  SDL_Surface* pixels = ReadPixels();
  if (!pixels) {
    Log::Error(std::string("screenshot failed: ") + SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(pixels, file.string().c_str()) == 0;
  if (!ok) Log::Error("screenshot could not be written to " + file.string() + ": " + IMG_GetError());
  SDL_FreeSurface(pixels);
  return ok;
}

}  // namespace engine
