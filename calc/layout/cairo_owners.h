// Owners of cairo's and Pango's objects, each freed by its library's own function.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>

namespace calc::layout {

// A stateless unique_ptr deleter that calls the free function given as a template argument, so
// each alias below releases its object with its own library's destroy or free call.
template <typename T, void (*Free)(T*)>
struct Freer {
  void operator()(T* object) const { Free(object); }
};
using Surface = std::unique_ptr<cairo_surface_t, Freer<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Freer<cairo_t, cairo_destroy>>;
using FontDescription =
    std::unique_ptr<PangoFontDescription, Freer<PangoFontDescription, pango_font_description_free>>;
using FontOptions =
    std::unique_ptr<cairo_font_options_t, Freer<cairo_font_options_t, cairo_font_options_destroy>>;
// Layouts and Pango contexts are GObjects: they are released by dropping a reference with
// g_object_unref rather than by being freed outright.
struct ObjectFreer {
  void operator()(void* object) const { g_object_unref(object); }
};
using Layout = std::unique_ptr<PangoLayout, ObjectFreer>;
using PangoContextOwner = std::unique_ptr<PangoContext, ObjectFreer>;
using LayoutIter = std::unique_ptr<PangoLayoutIter, Freer<PangoLayoutIter, pango_layout_iter_free>>;

}  // namespace calc::layout
