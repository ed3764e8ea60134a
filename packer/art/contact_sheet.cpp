/*
 * Paints all the drawings on one PNG in rows, the tallest first. LayOutCells fixes every position
 * before anything is painted, because the height of the sheet follows from the cells. Cells point
 * into the vector of drawings, so it must not grow or go away while they are in use. DrawPicture
 * changes the pixels in place, which is why each cell is painted once.
 */
#include "packer/art/contact_sheet.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/io/files.h"

namespace packer {
namespace {

constexpr double kSheetWidth = 1920;
constexpr double kLargestSide = 920;
constexpr double kGap = 20;
constexpr double kFontSize = 15;
constexpr double kLetterWidth = 8.5;
// DrawLabel puts its baselines 17 and 34 below the picture; of these 38 units, 4 are left for
// letters that reach lower.
constexpr double kLabelHeight = 2 * kFontSize + 8;

struct Cell {
    Drawing* drawing;
    double x;
    double y;
    double width;
    double height;
};

std::vector<Cell> LayOutCells(std::vector<Drawing>& drawings) {
    std::vector<Cell> cells;
    double x = kGap;
    double y = kGap;
    double rowHeight = 0;
    for (Drawing& drawing : drawings) {
        // Drawings only shrink: one of 1840 by 460 gets the scale 0.5 and shows as 920 by 230,
        // while a small one keeps its size.
        const double scale = std::min(1.0, kLargestSide / std::max(drawing.width, drawing.height));
        const double labelWidth = kLetterWidth * static_cast<double>(std::max<size_t>(drawing.name.size(), 8));
        // A long name can be wider than its picture, so the wider of the two sets the step to the
        // next cell.
        const double width = std::max(drawing.width * scale, labelWidth);
        if (x + width + kGap > kSheetWidth) {
            x = kGap;
            y += rowHeight + kLabelHeight + kGap;
            rowHeight = 0;
        }
        cells.push_back({&drawing, x, y, drawing.width * scale, drawing.height * scale});
        rowHeight = std::max(rowHeight, cells.back().height);
        x += static_cast<int>(width) + kGap;
    }
    return cells;
}

void DrawPicture(cairo_t* context, const Cell& cell) {
    engine::Picture& picture = cell.drawing->picture;
    // Cairo keeps a pixel as one 32-bit number, which puts blue first in memory on a little-endian
    // machine. The swap is not undone afterwards.
    SwapRedAndBlue(picture);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(picture.rgba.data(), CAIRO_FORMAT_ARGB32,
                                                                   picture.width, picture.height, picture.width * 4);
    cairo_save(context);
    cairo_translate(context, cell.x, cell.y);
    // Maps texels to the cell: a drawing 100 wide with 200 texels is scaled by 0.5.
    cairo_scale(context, cell.width / picture.width, cell.height / picture.height);
    // A lighter ground shows the sprite's bounds, and with them whatever is cut off.
    cairo_set_source_rgb(context, 0.62, 0.68, 0.74);
    cairo_rectangle(context, 0, 0, picture.width, picture.height);
    cairo_fill(context);
    cairo_set_source_surface(context, surface, 0, 0);
    cairo_paint(context);
    cairo_restore(context);
    cairo_surface_destroy(surface);
}

void DrawLabel(cairo_t* context, const Cell& cell) {
    const Drawing& drawing = *cell.drawing;
    double baseline = cell.y + cell.height;
    for (const std::string& line : {drawing.name, fmt::format("{}x{}", drawing.width, drawing.height)}) {
        baseline += kFontSize + 2;
        cairo_move_to(context, cell.x, baseline);
        cairo_show_text(context, line.c_str());
    }
}

}  // namespace

void WriteContactSheet(std::vector<Drawing> drawings, const std::string& file) {
    // Similar heights share a row, which wastes less space; equal heights keep the order they came
    // in.
    std::stable_sort(drawings.begin(), drawings.end(),
                     [](const Drawing& a, const Drawing& b) { return a.height > b.height; });
    const std::vector<Cell> cells = LayOutCells(drawings);
    double height = 0;
    for (const Cell& cell : cells) height = std::max(height, cell.y + cell.height + kLabelHeight + kGap);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, static_cast<int>(height));
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgb(context, 0.36, 0.42, 0.5);
    cairo_paint(context);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_select_font_face(context, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, kFontSize);
    for (const Cell& cell : cells) {
        DrawPicture(context, cell);
        DrawLabel(context, cell);
    }
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    // Both Cairo objects are released before the throw. The status text is a constant of Cairo's,
    // so it outlives them.
    if (status != CAIRO_STATUS_SUCCESS) throw engine::IoError(file + ": " + cairo_status_to_string(status));
}

}  // namespace packer
