#include "level/tutorial/tutorial_bubble_placer.h"

#include <bit>

#include "level/customers/customers_manager.h"
#include "level/customers/order_food_panel.h"
#include "ui/guide/ui_focus_helper.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_pop_windows.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace Gameplay {
namespace {

// World units between the bubble and what it keeps off, and between the bubble and the screen's edge.
constexpr float kGap = 0.08f;
// A button this large is a backdrop that takes taps, such as the dim around a window, not one to read.
constexpr float kBackdropShare = 0.6f;
// The title, the buttons and the orders are what a player looks for first; pictures give way before them, and the words
// beside a picture, which tell the same, give way first.
constexpr float kLookedFor = 30;
constexpr float kPicture = 3;
// The top bar's counters and buttons stay in sight over any window, so a bubble gives up anything else first.
constexpr float kTopBar = 300;
// Where no place at full size hides nothing, a smaller bubble is tried, in these steps, down to the size at which its
// letters would fall below what can be read at a phone's size, in layout pixels.
constexpr float kShrinkStep = 0.1f;
constexpr float kLeastShrink = 0.5f;
constexpr float kLeastFont = 26;

using Sight = TutorialBubblePlacer::Sight;

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

Rect Grown(const Rect& rect, float by) {
    return {rect.min - Vec2{by, by}, rect.max + Vec2{by, by}};
}

bool CoversAny(const std::vector<Rect>& drawn, const std::vector<Rect>& holes, Vec2 by) {
    return AnyOf(drawn, [&](const Rect& part) {
        return AnyOf(holes, [&](const Rect& hole) { return !Moved(part, by).Intersection(hole).IsEmpty(); });
    });
}

// How much of what must stay in sight the moved parts hide; it stops counting once it passes `enough`.
float Hidden(const std::vector<Rect>& drawn, const std::vector<Sight>& sights, Vec2 by, float enough) {
    float hidden = 0;
    for (const Rect& part : drawn) {
        const Rect moved = Moved(part, by);
        for (const Sight& sight : sights) {
            hidden += Area(moved.Intersection(sight.rect)) * sight.weight;
            if (hidden > enough) return hidden;
        }
    }
    return hidden;
}

// The moves along one axis that bring a part just past an edge of something, or to the screen's edge.
std::vector<float> Stops(const std::vector<Rect>& drawn, const std::vector<Rect>& things, const Rect& screen,
                         float Vec2::* axis) {
    std::vector<float> stops{0};
    for (const Rect& part : drawn) {
        stops.push_back(screen.min.*axis - part.min.*axis);
        stops.push_back(screen.max.*axis - part.max.*axis);
        for (const Rect& thing : things) {
            stops.push_back(thing.max.*axis + kGap - part.min.*axis);
            stops.push_back(thing.min.*axis - kGap - part.max.*axis);
        }
    }
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end(), [](float a, float b) { return std::abs(a - b) < 1e-3f; }),
                stops.end());
    return stops;
}

Rect Shrunk(const Rect& rect, Vec2 about, float by) {
    return {about + (rect.min - about) * by, about + (rect.max - about) * by};
}

struct Move {
    Vec2 by;
    // How much of what must stay in sight it still hides; none keeps off the holes when it is infinite.
    float hidden = 0;
};

// What each stop along one axis does to each part against each hole and each thing to keep in sight: whether their
// spans overlap, and by how much. A move's test is then made of its two axes' answers, with no rectangle made and
// intersected for each move, part and thing; a move is one of every pair of stops, so the axes' answers are reused by
// every move that shares them. The sums are taken in the same order and from the same numbers as the rectangles gave.
// Most things overlap a part along one axis at only a few stops, so each stop also keeps a bit for each hole and
// thing whose span it overlaps: a move looks only at those that overlap along both, and the products that would be 0
// are never made. Adding 0 changes no sum, so the sums are the same to the bit.
struct AxisOverlaps {
    std::size_t parts = 0;
    std::size_t holeWords = 0;
    std::size_t sights = 0;
    std::size_t sightWords = 0;
    // By stop, then part, then word of 64 holes or things.
    std::vector<std::uint64_t> holeBits;
    std::vector<std::uint64_t> sightBits;
    // By stop, then part, then sight: the length shared along the axis, 0 where the spans do not overlap.
    std::vector<float> sightOverlaps;

    const std::uint64_t* Holes(std::size_t stop, std::size_t part) const {
        return &holeBits[(stop * parts + part) * holeWords];
    }
    const std::uint64_t* Sights(std::size_t stop, std::size_t part) const {
        return &sightBits[(stop * parts + part) * sightWords];
    }
    float Sight(std::size_t stop, std::size_t part, std::size_t sight) const {
        return sightOverlaps[(stop * parts + part) * sights + sight];
    }
};

constexpr std::size_t kBitsPerWord = 64;

std::size_t Words(std::size_t count) {
    return (count + kBitsPerWord - 1) / kBitsPerWord;
}

AxisOverlaps OverlapsAlong(const std::vector<float>& stops, const std::vector<Rect>& drawn,
                           const std::vector<Rect>& holes, const std::vector<Sight>& sights, float Vec2::* axis) {
    AxisOverlaps overlaps{drawn.size(), Words(holes.size()), sights.size(), Words(sights.size()), {}, {}, {}};
    const std::size_t parts = drawn.size();
    const std::size_t slots = stops.size() * parts;
    overlaps.holeBits.assign(slots * overlaps.holeWords, 0);
    overlaps.sightBits.assign(slots * overlaps.sightWords, 0);
    overlaps.sightOverlaps.assign(slots * sights.size(), 0);
    for (std::size_t part = 0; part < parts; ++part) {
        const float partMin = drawn[part].min.*axis;
        const float partMax = drawn[part].max.*axis;
        for (std::size_t stop = 0; stop < stops.size(); ++stop) {
            const float low = partMin + stops[stop];
            const float high = partMax + stops[stop];
            std::uint64_t* holeBits = &overlaps.holeBits[(stop * parts + part) * overlaps.holeWords];
            for (std::size_t hole = 0; hole < holes.size(); ++hole) {
                if (std::min(high, holes[hole].max.*axis) > std::max(low, holes[hole].min.*axis))
                    holeBits[hole / kBitsPerWord] |= std::uint64_t{1} << (hole % kBitsPerWord);
            }
        }
        // The stops are sorted, and a part's span moves up with them, so those at which it overlaps a thing are a
        // run of them: past the one where its top passes the thing's bottom, and before the one where its bottom
        // passes the thing's top. The rest stay 0.
        for (std::size_t sight = 0; sight < sights.size(); ++sight) {
            const float sightMin = sights[sight].rect.min.*axis;
            const float sightMax = sights[sight].rect.max.*axis;
            const auto from =
                std::ranges::partition_point(stops, [&](float stop) { return !(partMax + stop > sightMin); });
            const auto to = std::ranges::partition_point(stops, [&](float stop) { return sightMax > partMin + stop; });
            for (auto at = from; at < to; ++at) {
                const float end = std::min(partMax + *at, sightMax);
                const float start = std::max(partMin + *at, sightMin);
                if (!(end > start)) continue;
                const std::size_t slot = std::size_t(at - stops.begin()) * parts + part;
                overlaps.sightOverlaps[slot * sights.size() + sight] = end - start;
                overlaps.sightBits[slot * overlaps.sightWords + sight / kBitsPerWord] |= std::uint64_t{1}
                                                                                         << (sight % kBitsPerWord);
            }
        }
    }
    return overlaps;
}

// One pair of stops, by their places in each axis's list.
struct Candidate {
    Vec2 by;
    std::uint32_t x;
    std::uint32_t y;
};

// The stops at which the parts' outline stays on the screen: the outline moves up with the sorted stops, so they are
// one run of them.
std::pair<std::size_t, std::size_t> OnScreen(const std::vector<float>& stops, const Rect& outline, const Rect& screen,
                                             float Vec2::* axis) {
    const auto from =
        std::ranges::partition_point(stops, [&](float stop) { return outline.min.*axis + stop < screen.min.*axis; });
    const auto to = std::partition_point(from, stops.end(),
                                         [&](float stop) { return !(outline.max.*axis + stop > screen.max.*axis); });
    return {std::size_t(from - stops.begin()), std::size_t(to - stops.begin())};
}

// The nearest move that keeps every drawn part off every hole and on the screen and hides nothing that must stay in
// sight, or else hides the least of it. None is needed when the parts already cover nothing. Only a move that hides
// less than `worse` can matter to the caller; where none does, none is returned.
Move MoveOff(const std::vector<Rect>& drawn, const std::vector<Rect>& holes, const std::vector<Sight>& sights,
             const Rect& screen, float worse = std::numeric_limits<float>::max()) {
    if (Hidden(drawn, sights, {}, 0) == 0 && !CoversAny(drawn, holes, {})) return {{}, 0};

    Rect outline = drawn.front();
    for (const Rect& part : drawn) outline = outline.Union(part);
    std::vector<Rect> things = holes;
    for (const Sight& sight : sights) things.push_back(sight.rect);
    const std::vector<float> allXs = Stops(drawn, things, screen, &Vec2::x);
    const std::vector<float> allYs = Stops(drawn, things, screen, &Vec2::y);
    // Only the stops that keep the bubble on the screen are worked out.
    const auto [x0, x1] = OnScreen(allXs, outline, screen, &Vec2::x);
    const auto [y0, y1] = OnScreen(allYs, outline, screen, &Vec2::y);
    const std::vector<float> xs(allXs.begin() + std::ptrdiff_t(x0), allXs.begin() + std::ptrdiff_t(x1));
    const std::vector<float> ys(allYs.begin() + std::ptrdiff_t(y0), allYs.begin() + std::ptrdiff_t(y1));
    const AxisOverlaps alongX = OverlapsAlong(xs, drawn, holes, sights, &Vec2::x);
    const AxisOverlaps alongY = OverlapsAlong(ys, drawn, holes, sights, &Vec2::y);
    const std::size_t parts = drawn.size();
    const auto coversAny = [&](std::size_t ix, std::size_t iy) {
        for (std::size_t part = 0; part < parts; ++part) {
            const std::uint64_t* x = alongX.Holes(ix, part);
            const std::uint64_t* y = alongY.Holes(iy, part);
            for (std::size_t word = 0; word < alongX.holeWords; ++word) {
                if ((x[word] & y[word]) != 0) return true;
            }
        }
        return false;
    };
    // As `Hidden`: it stops counting once it passes `enough`.
    const auto hidden = [&](std::size_t ix, std::size_t iy, float enough) {
        float sum = 0;
        for (std::size_t part = 0; part < parts; ++part) {
            const std::uint64_t* x = alongX.Sights(ix, part);
            const std::uint64_t* y = alongY.Sights(iy, part);
            for (std::size_t word = 0; word < alongX.sightWords; ++word) {
                for (std::uint64_t both = x[word] & y[word]; both != 0; both &= both - 1) {
                    const std::size_t sight = word * kBitsPerWord + std::size_t(std::countr_zero(both));
                    sum += alongX.Sight(ix, part, sight) * alongY.Sight(iy, part, sight) * sights[sight].weight;
                    if (sum > enough) return sum;
                }
            }
        }
        return sum;
    };

    // The nearest move that hides nothing, or else the nearest that hides the least, by the moves sorted by distance.
    // The moves are listed as every pair of stops was, with those off the screen left out, so that the sort sees them
    // in the same order.
    const auto firstInOrder = [&]() -> Move {
        std::vector<Candidate> moves;
        for (std::uint32_t ix = 0; ix < xs.size(); ++ix) {
            for (std::uint32_t iy = 0; iy < ys.size(); ++iy) moves.push_back({{xs[ix], ys[iy]}, ix, iy});
        }
        std::sort(moves.begin(), moves.end(),
                  [](const Candidate& a, const Candidate& b) { return Dot(a.by, a.by) < Dot(b.by, b.by); });
        std::optional<Vec2> best;
        float bestHidden = worse;
        for (const Candidate& move : moves) {
            if (coversAny(move.x, move.y)) continue;
            const float hides = hidden(move.x, move.y, bestHidden);
            // Nearer moves come first, so the first that hides nothing is the one.
            if (hides == 0) return {move.by, 0};
            if (hides < bestHidden) {
                best = move.by;
                bestHidden = hides;
            }
        }
        // With no place that keeps off the holes, the step's own place stands.
        if (!best) return {{}, std::numeric_limits<float>::infinity()};
        return {*best, bestHidden};
    };

    // The same move found in one pass, without sorting every move: the least hidden, and of those the nearest. Only
    // where two moves are as near and hide as much does the sorted order choose between them. Which move wins does not
    // hang on the order in which they are tried, so a stop along x is taken with every stop along y, and the parts
    // and words whose bits are all clear at that x are skipped for all of them.
    struct Word {
        std::uint32_t part;
        std::uint32_t word;
        std::uint64_t bits;
    };
    std::vector<Word> holesAtX;
    std::vector<Word> sightsAtX;
    std::optional<Vec2> best;
    float bestHidden = worse;
    float bestDistance = 0;
    bool tied = false;
    for (std::size_t ix = 0; ix < xs.size(); ++ix) {
        holesAtX.clear();
        sightsAtX.clear();
        for (std::uint32_t part = 0; part < parts; ++part) {
            const std::uint64_t* holeBits = alongX.Holes(ix, part);
            for (std::uint32_t word = 0; word < alongX.holeWords; ++word) {
                if (holeBits[word] != 0) holesAtX.push_back({part, word, holeBits[word]});
            }
            const std::uint64_t* sightBits = alongX.Sights(ix, part);
            for (std::uint32_t word = 0; word < alongX.sightWords; ++word) {
                if (sightBits[word] != 0) sightsAtX.push_back({part, word, sightBits[word]});
            }
        }
        for (std::size_t iy = 0; iy < ys.size(); ++iy) {
            const Vec2 by{xs[ix], ys[iy]};
            const float distance = Dot(by, by);
            // Once a move hides nothing, only one as near or nearer can matter.
            if (best && bestHidden == 0 && distance > bestDistance) continue;
            const bool covers =
                AnyOf(holesAtX, [&](const Word& at) { return (at.bits & alongY.Holes(iy, at.part)[at.word]) != 0; });
            if (covers) continue;
            // As `hidden`, over the words set at this x alone.
            float hides = 0;
            for (const Word& at : sightsAtX) {
                for (std::uint64_t both = at.bits & alongY.Sights(iy, at.part)[at.word]; both != 0; both &= both - 1) {
                    const std::size_t sight = at.word * kBitsPerWord + std::size_t(std::countr_zero(both));
                    hides += alongX.Sight(ix, at.part, sight) * alongY.Sight(iy, at.part, sight) * sights[sight].weight;
                    if (hides > bestHidden) break;
                }
                if (hides > bestHidden) break;
            }
            if (hides < bestHidden || (best && hides == bestHidden && distance < bestDistance)) {
                best = by;
                bestHidden = hides;
                bestDistance = distance;
                tied = false;
            } else if (best && hides == bestHidden && distance == bestDistance) {
                tied = true;
            }
        }
    }
    if (tied) return firstInOrder();
    if (!best) return {{}, std::numeric_limits<float>::infinity()};
    return {*best, bestHidden};
}

// What lies wholly inside another thing to keep in sight that weighs as much, such as a button's label, adds nothing to
// look for.
void DropContained(std::vector<Sight>& sights) {
    std::vector<Sight> kept;
    for (std::size_t i = 0; i < sights.size(); ++i) {
        bool inside = false;
        for (std::size_t j = 0; j < sights.size() && !inside; ++j) {
            const Rect& outer = sights[j].rect;
            const Rect& inner = sights[i].rect;
            // Of two alike, the first stays.
            inside = j != i && sights[j].weight >= sights[i].weight && outer.Intersection(inner) == inner &&
                     (outer != inner || j < i);
        }
        if (!inside) kept.push_back(sights[i]);
    }
    sights = std::move(kept);
}

// Pictures that stand for something, as against the kit's frames, panels and glows behind them.
bool IsPicture(const Image& image) {
    const std::string& sprite = image.sprite.FullName();
    return !sprite.empty() && !sprite.starts_with("kit/") && !sprite.starts_with("fx/");
}

void AddWindowSights(const Node& window, const Rect& screen, std::vector<Sight>& sights) {
    const auto keep = [&](const Rect& rect, float weight) {
        const Rect seen = rect.Intersection(screen);
        if (!seen.IsEmpty()) sights.push_back({Grown(seen, kGap / 2), weight});
    };
    const std::vector<Ref<Image>> images = window.GetComponentsInChildren<Image>();
    const auto frame = std::ranges::find_if(
        images, [](const Ref<Image>& image) { return image->IsEnabled() && image->sprite.FullName() == "kit/frame"; });
    for (const Ref<Image>& image : images) {
        if (!image->IsEnabled()) continue;
        const std::string& sprite = image->sprite.FullName();
        if (sprite.starts_with("kit/ribbon")) keep(image->node().WorldRect(), kLookedFor);
        if (IsPicture(*image)) keep(image->node().WorldRect(), kPicture);
        // A board that stands beside the frame, such as the rival race's scores, is read as a whole, also while its
        // rows are still on their way.
        const Rect rect = image->node().WorldRect();
        if (frame != images.end() && sprite.starts_with("kit/panel") &&
            !(*frame)->node().WorldRect().Contains(rect.Center()))
            keep(rect, 1);
    }
    for (const Ref<Button>& button : window.GetComponentsInChildren<Button>()) {
        const Rect rect = button->node().WorldRect();
        const bool backdrop =
            rect.Width() > screen.Width() * kBackdropShare || rect.Height() > screen.Height() * kBackdropShare;
        if (button->IsEnabled() && !backdrop) keep(rect, kLookedFor);
    }
    for (const Ref<Text>& words : window.GetComponentsInChildren<Text>()) {
        if (!words->IsEnabled() || words->GetText().empty()) continue;
        keep(words->node().WorldTransform().Bounds(words->TextBounds()), 1);
    }
}

// The top bar's strips, their pictures and its buttons, while it shows: its pills count though their taps are held.
void AddTopBarSights(const Rect& screen, std::vector<Sight>& sights) {
    if (!UITopbarManager::IsInstanced()) return;
    const Ref<Node> bar = UITopbarManager::Instance()->rect;
    if (!bar || !bar->IsActiveInTree() || bar->LocalScale().x == 0) return;
    for (const Ref<Image>& image : bar->GetComponentsInChildren<Image>()) {
        if (!image->IsEnabled() || image->sprite.FullName().empty()) continue;
        const Rect seen = image->node().WorldRect().Intersection(screen);
        const bool backdrop =
            seen.Width() > screen.Width() * kBackdropShare || seen.Height() > screen.Height() * kBackdropShare;
        if (!seen.IsEmpty() && !backdrop) sights.push_back({Grown(seen, kGap / 2), kTopBar});
    }
}

}  // namespace

COMPONENT_FIELDS(TutorialBubblePlacer);

std::vector<Sight> TutorialBubblePlacer::KeptInSight() {
    std::vector<Sight> sights;
    const Vec2 half = Camera::WorldSize() / 2;
    const Rect screen{-half, half};
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        if (const Ref<UIPopWindows> top = popups->TopWindow()) AddWindowSights(top->node(), screen, sights);
    }
    if (const Ref<CustomersManager> customers = CustomersManager::Instance()) {
        for (const OrderFoodPanel* order : customers->CurrentActiveBubbles()) {
            const Node& root = *order->FatherTransform;
            if (!root.IsActiveInTree()) continue;
            Rect drawn = root.WorldRect();
            for (const Ref<Image>& image : root.GetComponentsInChildren<Image>()) {
                drawn = drawn.IsEmpty() ? image->node().WorldRect() : drawn.Union(image->node().WorldRect());
            }
            if (!drawn.IsEmpty()) sights.push_back({Grown(drawn, kGap / 2), kLookedFor});
        }
    }
    AddTopBarSights(screen, sights);
    DropContained(sights);
    return sights;
}

void TutorialBubblePlacer::SetWanted(Vec2 localPosition) {
    wanted = localPosition;
    lastInputs.clear();
    lastSights.clear();
    bubble->SetLocalPosition(localPosition);
}

void TutorialBubblePlacer::LateUpdate() {
    if (!bubble || !bubble->IsActiveInTree() || !UIFocusHelper::IsInstanced()) return;
    // A scale that is not the one last set here is the step's own, from which any shrink is measured.
    if (bubble->LocalScale() != lastScale) shrunk = 1;
    // Measured where the step wants it and at the step's size, so that neither the move nor the shrink feeds on itself
    // from frame to frame.
    const Vec2 pivot = bubble->Parent()->LocalToWorld(wanted);
    const Vec2 shift = bubble->Position() - pivot;
    // A mascot smaller than the bubble by `mascotBy` shrinks toward it, about the middle of its side that faces it.
    const auto measure = [&](float mascotBy) {
        std::vector<Rect> drawn;
        for (const Ref<Node>& part : parts) {
            if (!part || !part->IsActiveInTree()) continue;
            Rect rect = part->WorldRect();
            if (part == leftMascot || part == rightMascot) {
                const Vec2 facing{part == leftMascot ? rect.max.x : rect.min.x, rect.Center().y};
                if (mascotBy != mascotShrunk) rect = Shrunk(rect, facing, mascotBy / mascotShrunk);
            }
            drawn.push_back(Shrunk(Moved(rect, -shift), pivot, 1 / shrunk));
        }
        return drawn;
    };
    const std::vector<Rect> drawn = measure(1);
    if (drawn.empty()) return;
    const Vec2 half = Camera::WorldSize() / 2;
    const Rect screen{-half + Vec2{kGap, kGap}, half - Vec2{kGap, kGap}};
    const std::vector<Rect> holes = UIFocusHelper::Instance()->ShownHoles();
    std::vector<Sight> sights = KeptInSight();

    std::vector<Rect> inputs = drawn;
    inputs.push_back(screen);
    inputs.insert(inputs.end(), holes.begin(), holes.end());
    if (inputs != lastInputs || sights != lastSights) {
        const float least = LeastShrink();
        Move best = MoveOff(drawn, holes, sights, screen);
        float bestShrink = 1;
        float bestMascot = 1;
        const auto trySize = [&](const std::vector<Rect>& parts, float by, float mascotBy) {
            std::vector<Rect> smaller;
            for (const Rect& part : parts) smaller.push_back(Shrunk(part, pivot, by));
            // Only a smaller bubble that hides less than the best so far is taken, so no move that hides as much is
            // worked out to its end.
            const Move move = MoveOff(smaller, holes, sights, screen, best.hidden);
            if (move.hidden < best.hidden) {
                best = move;
                bestShrink = by;
                bestMascot = mascotBy;
            }
        };
        float by = 1 - kShrinkStep;
        for (; best.hidden > 0 && by >= least - 1e-4f; by -= kShrinkStep) trySize(drawn, by, 1);
        // The least readable size last, where the steps passed it: it may just fit beside a window's frame, on the
        // dimmed screen, where every larger size hides something.
        if (best.hidden > 0 && by + kShrinkStep > least + 1e-4f) trySize(drawn, least, 1);
        // Where even that hides something, the bubble stays at that size and the mascot, which has no words to read,
        // shrinks further beside it.
        const bool mascotShown =
            (leftMascot && leftMascot->IsActiveInTree()) || (rightMascot && rightMascot->IsActiveInTree());
        for (float mascotBy = 1 - kShrinkStep; best.hidden > 0 && mascotShown && mascotBy >= kLeastShrink - 1e-4f;
             mascotBy -= kShrinkStep)
            trySize(measure(mascotBy), least, mascotBy);
        lastMove = best.by;
        lastShrink = bestShrink;
        lastMascot = bestMascot;
        lastInputs = std::move(inputs);
        lastSights = std::move(sights);
    }
    if (lastMascot != mascotShrunk) ShrinkMascots(lastMascot);
    if (lastShrink != shrunk) {
        lastScale = bubble->LocalScale() / shrunk * lastShrink;
        shrunk = lastShrink;
        bubble->SetLocalScale(lastScale);
    }
    const Vec2 target = pivot + lastMove;
    if (Distance(target, bubble->Position()) > 1e-4f) bubble->SetPosition(target);
}

void TutorialBubblePlacer::ShrinkMascots(float by) {
    const Ref<Node> mascots[2] = {leftMascot, rightMascot};
    if (!mascotsKept) {
        for (int i = 0; i < 2; ++i) {
            if (!mascots[i]) continue;
            mascotScales[i] = mascots[i]->LocalScale();
            mascotPlaces[i] = mascots[i]->AnchoredPosition();
        }
        mascotsKept = true;
    }
    for (int i = 0; i < 2; ++i) {
        if (!mascots[i]) continue;
        // Each keeps the middle of its side that faces the bubble where it was: the left one's right side.
        const float half = mascots[i]->Size().x * std::abs(mascotScales[i].x) / 2;
        mascots[i]->SetLocalScale(mascotScales[i] * by);
        mascots[i]->SetAnchoredPosition(mascotPlaces[i] + Vec2{(1 - by) * half * (i == 0 ? 1.f : -1.f), 0});
    }
    mascotShrunk = by;
}

float TutorialBubblePlacer::LeastShrink() const {
    float least = kLeastShrink;
    const float canvas = bubble->Parent()->WorldScale().x;
    for (const Ref<Text>& words : bubble->GetComponentsInChildren<Text>()) {
        if (!words->IsEnabled() || !words->node().IsActiveInTree() || words->GetText().empty()) continue;
        const float font = words->FittedFontSize() * words->node().WorldScale().x / canvas / shrunk;
        if (font > 0) least = std::max(least, kLeastFont / font);
    }
    return std::min(least, 1.0f);
}

}  // namespace Gameplay
