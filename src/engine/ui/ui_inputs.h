#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/type/markup.h"
#include "engine/ui/ui_rect.h"

class Text;
class ScrollView;
struct UiParts;

/// What laying out read of the interface, so that whoever keeps a layout's result can tell cheaply whether laying out
/// again would give the same, rather than laying out in every frame: for each object met, the counts of its changes
/// (which cover its components, its flag, its scale and turn, and its children), its rectangle's place, its layout's
/// settings, its words and its list's scroll; and the window's size.
class UiInputs {
public:
    /// Runs `layOut`, noting what it reads in place of what was noted before.
    template <class LayOut>
    void Record(const LayOut& layOut) {
        Begin();
        layOut();
        End();
    }
    /// Whether anything noted has changed since it was noted; so it has before the first recording.
    bool Changed() const;

    /// For laying out: notes an object's parts, and that its children were gone through, while something records.
    static void Note(const UiParts& parts) {
        if (recording) [[unlikely]] {
            for (UiInputs* inputs = recording; inputs; inputs = inputs->outer) {
                inputs->Add(parts);
            }
        }
    }
    static void NoteChildren(const Object& object) {
        if (recording) [[unlikely]] {
            for (UiInputs* inputs = recording; inputs; inputs = inputs->outer) {
                inputs->AddChildren(object);
            }
        }
    }
    /// Notes an object that laying out asks about without taking its parts, such as whether it is mirrored.
    static void NoteObject(const Object& object) {
        if (recording) [[unlikely]] {
            NoteParts(object);
        }
    }

private:
    // What laying out read of each kind of component, with the component itself; each is noted only for an object
    // that had one.
    struct RectSeen {
        const UiRect* of = nullptr;
        Place place;
        bool ignoreLayout = false;
        bool mirrored = false;

        void Take(const UiRect& rect);
        bool Holds() const;
    };
    struct LayoutSeen {
        const Layout* of = nullptr;
        /// Its kind, spacing, padding, alignment, cell and fitting, in that order.
        std::array<float, 12> settings{};

        void Take(const Layout& layout);
        bool Holds() const;
    };
    struct TextSeen {
        const Text* of = nullptr;
        std::string words;
        float size = 0;
        bool wrap = false;
        bool markup = false;
        bool westernDigits = false;

        void Take(const Text& text);
        bool Holds() const;
    };
    struct ScrollSeen {
        const ScrollView* of = nullptr;
        float scrolled = 0;
        bool horizontal = false;
        const UiRect* content = nullptr;

        void Take(const ScrollView& scroll);
        bool Holds() const;
    };
    struct CanvasSeen {
        const Canvas* of = nullptr;
        bool inWorld = false;
        Vec2 worldSize;

        void Take(const Canvas& canvas);
        bool Holds() const;
    };

    /// An object as laying out found it: what it is checked against every frame is how often it had changed, since
    /// each change of its parent, components, their being enabled, its flag, scale or turn counts, and how often its
    /// children had, if they were gone through.
    struct Seen {
        Ref<Object> object;
        uint32_t changes = 0;
        uint32_t childChanges = 0;
        bool hasChildren = false;
        /// Whether each kind of its components was taken, while recording.
        bool hasRect = false;
        bool hasLayout = false;
        bool hasText = false;
        bool hasScroll = false;
        bool hasCanvas = false;
    };

    bool IsAsNoted(const Seen& entry) const;
    void Begin();
    void End();
    void Add(const UiParts& parts);
    void AddChildren(const Object& object);
    Seen& Entry(const Object& object);
    static void NoteParts(const Object& object);

    /// What records now; one that records within another's recording notes for both.
    static inline UiInputs* recording = nullptr;
    UiInputs* outer = nullptr;

    std::vector<Seen> seen;
    std::vector<RectSeen> rects;
    std::vector<LayoutSeen> layouts;
    std::vector<TextSeen> texts;
    std::vector<ScrollSeen> scrolls;
    std::vector<CanvasSeen> canvases;
    /// Each object's entry in `seen`, while recording.
    std::unordered_map<const Object*, size_t> entries;
    bool isNoted = false;
    Vec2 window;
    Numerals numerals = Numerals::Western;
};
