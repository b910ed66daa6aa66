#include "app/kivo_product.h"

#include <cstdint>

namespace game {

namespace {

void AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A reader of one flat object of strings and bools.
class Reader {
public:
    explicit Reader(const std::string& text) : s_(text) {}

    std::optional<KivoProduct> Read() {
        KivoProduct product;
        if (!Expect('{')) return std::nullopt;
        Skip();
        if (Peek() == '}') return ++i_, Finish(product);
        for (;;) {
            std::string key;
            if (!String(key) || !Expect(':') || !Value(product, key)) return std::nullopt;
            Skip();
            if (Peek() == ',') {
                ++i_;
                continue;
            }
            if (!Expect('}')) return std::nullopt;
            return Finish(product);
        }
    }

    std::string error;

private:
    std::optional<KivoProduct> Finish(const KivoProduct& product) {
        Skip();
        if (i_ != s_.size()) return Fail("text after the object");
        return product;
    }
    std::nullopt_t Fail(const std::string& what) {
        if (error.empty()) error = "at character " + std::to_string(i_) + ": " + what;
        return std::nullopt;
    }
    void Skip() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
            ++i_;
    }
    char Peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
    bool Expect(char c) {
        Skip();
        if (Peek() != c) return Fail(std::string("'") + c + "' expected"), false;
        ++i_;
        return true;
    }
    bool Hex4(std::uint32_t& code) {
        code = 0;
        for (int k = 0; k < 4; ++k, ++i_) {
            const char c = Peek();
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return Fail("four hex digits expected after \\u"), false;
        }
        return true;
    }
    bool Escape(std::string& out) {
        const char c = Peek();
        ++i_;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return true;
        case 'n':
            out += '\n';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'u': {
            std::uint32_t code = 0;
            if (!Hex4(code)) return false;
            AppendUtf8(out, code);
            return true;
        }
        default:
            return Fail("unknown escape"), false;
        }
    }
    bool String(std::string& out) {
        if (!Expect('"')) return false;
        while (i_ < s_.size() && s_[i_] != '"') {
            if (s_[i_] == '\\') {
                ++i_;
                if (!Escape(out)) return false;
            } else {
                out += s_[i_++];
            }
        }
        if (i_ >= s_.size()) return Fail("the text ends inside a string"), false;
        ++i_;
        return true;
    }
    bool Bool(bool& out) {
        Skip();
        for (const auto& [word, value] : {std::pair{"true", true}, std::pair{"false", false}})
            if (s_.compare(i_, std::char_traits<char>::length(word), word) == 0) {
                i_ += std::char_traits<char>::length(word);
                out = value;
                return true;
            }
        return Fail("true or false expected"), false;
    }
    bool Value(KivoProduct& p, const std::string& key) {
        Skip();
        std::string* text = key == "ProductId"     ? &p.ProductId
                            : key == "Title"       ? &p.Title
                            : key == "Description" ? &p.Description
                            : key == "Price"       ? &p.Price
                                                   : nullptr;
        if (text) {
            text->clear();
            return String(*text);
        }
        if (key == "Owned") return Bool(p.Owned);
        if (key == "Avaliable") return Bool(p.Avaliable);
        std::string ignored;
        if (Peek() == '"') return String(ignored);
        bool skipped = false;
        return Bool(skipped);
    }

    const std::string& s_;
    std::size_t i_ = 0;
};

} // namespace

std::string KivoProduct::ToJSON() const {
    std::string out = "{\"ProductId\":";
    AppendQuoted(out, ProductId);
    out += ",\"Title\":";
    AppendQuoted(out, Title);
    out += ",\"Description\":";
    AppendQuoted(out, Description);
    out += ",\"Price\":";
    AppendQuoted(out, Price);
    out += ",\"Owned\":";
    out += Owned ? "true" : "false";
    out += ",\"Avaliable\":";
    out += Avaliable ? "true" : "false";
    out += '}';
    return out;
}

std::optional<KivoProduct> KivoProductFromJSON(const std::string& json, std::string* error) {
    Reader reader(json);
    auto product = reader.Read();
    if (!product && error) *error = reader.error;
    return product;
}

} // namespace game
