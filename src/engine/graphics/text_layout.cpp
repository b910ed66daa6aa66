/*
 * Breaks styled runs into lines. Split cuts the runs into words, spaces and newlines; LineBuilder
 * takes these in order, measures them with the current FontMetrics, holds spaces back until a word
 * follows, and starts a new line when a word does not fit. Lay then gives every line the same
 * height and leaves x and y at 0 for the caller to place.
 */
#include "engine/graphics/text_layout.h"

#include "engine/graphics/font_metrics.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {
enum class PieceKind { Word, Space, Newline };

// The style points into the runs handed to Split, so those must outlive the pieces. The pointer
// also tells runs apart: pieces are merged only within the same run.
struct Piece {
    PieceKind kind;
    std::string text;
    const StyledRun* style;
};

// Chinese and Japanese (and their full-width marks) have no spaces: a line may break after
// any of their characters, but not before a closing mark ("，", "。", "）").
bool IsWideLead(const std::string& s, size_t i) {
    // Judged by UTF-8 lead bytes: E3 to E9 cover U+3000 to U+9FFF, and EF followed by BC or BD
    // covers the full-width forms U+FF00 to U+FF7F. Continuation bytes are at most BF, so they are
    // not taken for a lead when Split steps through other text byte by byte.
    const auto lead = static_cast<unsigned char>(s[i]);
    const auto next = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
    return (lead >= 0xE3 && lead <= 0xE9) || (lead == 0xEF && (next == 0xBC || next == 0xBD));
}

bool IsClosingMark(std::string_view c) {
    for (std::string_view mark : {"，", "。", "、", "？", "！", "：", "；", "）", "」", "』", "》", "…"})
        if (c == mark) return true;
    return false;
}

std::vector<Piece> Split(const std::vector<StyledRun>& runs) {
    std::vector<Piece> out;
    for (auto& run : runs) {
        const std::string& t = run.text;
        for (size_t i = 0; i < t.size();) {
            if (IsWideLead(t, i)) {
                size_t next = i + 1;
                // Takes the continuation bytes (10xxxxxx) along, so the character stays whole.
                while (next < t.size() && (static_cast<unsigned char>(t[next]) & 0xC0) == 0x80)
                    ++next;
                const std::string c = t.substr(i, next - i);
                // The break before a closing mark goes; the one after the mark stays.
                if (IsClosingMark(c) && !out.empty() && out.back().kind == PieceKind::Space &&
                    out.back().text.empty())
                    out.pop_back();
                // For "你好。" the pieces become "你", a break, "好。", a break: the mark has removed
                // the break before it and joined the word, so a line can start with "好。" but not
                // with the mark. Across two runs the mark is a piece of its own, and Add still
                // treats the neighbouring words as one.
                if (!out.empty() && out.back().style == &run && out.back().kind == PieceKind::Word)
                    out.back().text += c;
                else
                    out.push_back({PieceKind::Word, c, &run});
                out.push_back({PieceKind::Space, "", &run}); // a break with no width
                i = next;
                continue;
            }
            const char c = t[i++];
            PieceKind kind = c == '\n'                 ? PieceKind::Newline
                             : (c == ' ' || c == '\t') ? PieceKind::Space
                                                       : PieceKind::Word;
            // Newlines are not merged, since each one opens a line: "a\n\nb" has an empty line in
            // the middle.
            bool extend = !out.empty() && out.back().style == &run && out.back().kind == kind &&
                          kind != PieceKind::Newline;
            if (extend)
                out.back().text += c;
            else
                out.push_back({kind, std::string(1, c), &run});
        }
    }
    // A word may span runs of different colours; joining is done at line building.
    return out;
}

size_t NextCodePoint(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        ++i;
    return i;
}

// Fills result_ line by line. It holds at least one line from the start, so line() is valid until
// Finish moves the result out; Finish is therefore the last call. The font name is kept by
// reference and the pending spaces as pointers, so the name and the pieces must outlive the
// builder.
class LineBuilder {
public:
    LineBuilder(const std::string& font, int size, bool wrap, float width)
        : font_(font), size_(size), wrap_(wrap), width_(width) {
        result_.lines.emplace_back();
    }

    float Measure(const std::string& text) const {
        return FontMetrics::Current().TextWidth(font_, size_, text);
    }

    void Add(const std::vector<Piece>& pieces) {
        size_t i = 0;
        while (i < pieces.size()) {
            const Piece& p = pieces[i];
            if (p.kind == PieceKind::Newline) {
                NewLine();
                ++i;
            } else if (p.kind == PieceKind::Space) {
                // Spaces wait until a word follows. Those before a newline, a wrap or the end of
                // the text are dropped and add no width.
                pendingSpaces_.push_back(&p);
                ++i;
            } else {
                // Word pieces with no space between them are one word in several styles, such as
                // "<b>ab</b>cd"; they are measured together and wrap together.
                size_t end = i;
                while (end < pieces.size() && pieces[end].kind == PieceKind::Word)
                    ++end;
                AddWord(pieces, i, end);
                i = end;
            }
        }
    }

    TextLayoutResult Finish() {
        for (auto& line : result_.lines)
            result_.maxWidth = std::max(result_.maxWidth, line.width);
        return std::move(result_);
    }

private:
    TextLine& line() { return result_.lines.back(); }

    void NewLine() {
        pendingSpaces_.clear();
        result_.lines.emplace_back();
    }

    void Append(const std::string& text, const StyledRun& style) {
        float w = Measure(text);
        TextLine& l = line();
        // Text in the style of the last run joins it, and the run is measured again as a whole,
        // because the widths of parts need not add up to the width of the joined text. The line
        // width is then taken from that run's right edge.
        bool same = !l.runs.empty() && l.runs.back().color == style.color &&
                    l.runs.back().bold == style.bold && l.runs.back().italic == style.italic;
        if (same) {
            l.runs.back().text += text;
            l.runs.back().width = Measure(l.runs.back().text);
        } else {
            l.runs.push_back({text, style.color, style.bold, style.italic, l.width, w});
        }
        l.width = l.runs.back().x + l.runs.back().width;
    }

    float SpacesWidth() const {
        float w = 0;
        for (auto* s : pendingSpaces_)
            w += Measure(s->text);
        return w;
    }

    void AddWord(const std::vector<Piece>& pieces, size_t begin, size_t end) {
        float wordWidth = 0;
        for (size_t k = begin; k < end; ++k)
            wordWidth += Measure(pieces[k].text);
        // With a width of 100, a line of 60, a space of 5 and a word of 40 make 105, so the word
        // moves down and NewLine drops the space. A line without runs is not left, or a word that
        // is too wide would leave an empty line above it.
        if (wrap_ && !line().runs.empty() && line().width + SpacesWidth() + wordWidth > width_ + 0.001f)
            NewLine();
        for (auto* s : pendingSpaces_)
            Append(s->text, *s->style);
        pendingSpaces_.clear();
        if (wrap_ && wordWidth > width_ + 0.001f) return AddBrokenWord(pieces, begin, end);
        for (size_t k = begin; k < end; ++k)
            Append(pieces[k].text, *pieces[k].style);
    }

    // A word wider than the line goes letter by letter onto as many lines as it needs.
    void AddBrokenWord(const std::vector<Piece>& pieces, size_t begin, size_t end) {
        // Text::Fits reads this to reject the size.
        result_.brokeWord = true;
        for (size_t k = begin; k < end; ++k) {
            const std::string& t = pieces[k].text;
            for (size_t i = 0; i < t.size();) {
                size_t next = NextCodePoint(t, i);
                std::string letter = t.substr(i, next - i);
                // A letter wider than the line still goes onto an empty one, so each step places a
                // letter and no line is left blank.
                if (!line().runs.empty() && line().width + Measure(letter) > width_ + 0.001f) NewLine();
                Append(letter, *pieces[k].style);
                i = next;
            }
        }
    }

    const std::string& font_;
    int size_;
    bool wrap_;
    float width_;
    std::vector<const Piece*> pendingSpaces_;
    TextLayoutResult result_;
};
} // namespace

std::string TextLine::PlainText() const {
    std::string out;
    for (auto& r : runs)
        out += r.text;
    return out;
}

TextLayoutResult TextLayout::Lay(const std::vector<StyledRun>& runs, const std::string& font, int fontSize,
                                 bool wrap, float width) {
    auto pieces = Split(runs);
    // Empty text has no lines at all, while a single newline has two empty ones.
    if (pieces.empty()) return {};
    LineBuilder builder(font, fontSize, wrap, width);
    builder.Add(pieces);
    auto result = builder.Finish();
    // Text reads the height of the first line for all of them, so it must stay the same on each.
    float height = FontMetrics::Current().LineHeight(font, fontSize);
    for (auto& l : result.lines)
        l.height = height;
    return result;
}

} // namespace engine
