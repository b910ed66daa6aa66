// png_compare EXPECTED ACTUAL [--tolerance N] [--max-share S] [--diff FILE]
// Compares two pictures pixel by pixel. A pixel differs when one of its channels (alpha
// included) is more than N apart (default 0); the pictures match when at most the share S
// of their pixels differ (default 0). Prints what differs and where, and with --diff writes
// a picture of the differing pixels (red) over a faint copy of the expected one.
// Exit status: 0 they match, 1 they do not, 2 a picture cannot be read or the sizes differ.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

SDL_Surface* LoadRgba(const char* file) {
    SDL_Surface* loaded = IMG_Load(file);
    if (!loaded) {
        std::fprintf(stderr, "png_compare: %s: %s\n", file, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

const Uint8* Pixel(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch + x * 4;
}

struct Options {
    const char* expected = nullptr;
    const char* actual = nullptr;
    int tolerance = 0;
    double maxShare = 0;
    const char* diff = nullptr;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--tolerance" && hasValue) {
            o.tolerance = std::atoi(argv[++i]);
        } else if (arg == "--max-share" && hasValue) {
            o.maxShare = std::atof(argv[++i]);
        } else if (arg == "--diff" && hasValue) {
            o.diff = argv[++i];
        } else if (!o.expected) {
            o.expected = argv[i];
        } else if (!o.actual) {
            o.actual = argv[i];
        } else {
            return false;
        }
    }
    return o.expected && o.actual && o.tolerance >= 0 && o.maxShare >= 0;
}

struct Result {
    long long differing = 0;
    int largest = 0;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; // box of the differing pixels
};

Result Compare(const SDL_Surface* a, const SDL_Surface* b, int tolerance, SDL_Surface* diff) {
    Result r;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const Uint8* p = Pixel(a, x, y);
            const Uint8* q = Pixel(b, x, y);
            int worst = 0;
            for (int c = 0; c < 4; ++c)
                worst = std::max(worst, std::abs(p[c] - q[c]));
            r.largest = std::max(r.largest, worst);
            const bool differs = worst > tolerance;
            if (differs) {
                ++r.differing;
                r.left = std::min(r.left, x), r.right = std::max(r.right, x);
                r.top = std::min(r.top, y), r.bottom = std::max(r.bottom, y);
            }
            if (diff) {
                auto* d = static_cast<Uint8*>(diff->pixels) + static_cast<ptrdiff_t>(y) * diff->pitch + x * 4;
                const Uint8 faint = static_cast<Uint8>((p[0] + p[1] + p[2]) / 12);
                const Uint8 out[4] = {differs ? Uint8(255) : faint, faint, faint, 255};
                std::memcpy(d, out, 4);
            }
        }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: png_compare EXPECTED ACTUAL [--tolerance N] [--max-share S] [--diff FILE]\n");
        return 2;
    }
    SDL_Surface* a = LoadRgba(o.expected);
    SDL_Surface* b = LoadRgba(o.actual);
    int status = 2;
    if (a && b && (a->w != b->w || a->h != b->h)) {
        std::printf("%s is %dx%d, %s is %dx%d\n", o.expected, a->w, a->h, o.actual, b->w, b->h);
    } else if (a && b) {
        SDL_Surface* diff =
            o.diff ? SDL_CreateRGBSurfaceWithFormat(0, a->w, a->h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
        const Result r = Compare(a, b, o.tolerance, diff);
        const double pixels = static_cast<double>(a->w) * a->h;
        const double share = static_cast<double>(r.differing) / pixels;
        std::printf(
            "%lld of %.0f pixels differ by more than %d (%.4f%%, allowed %.4f%%); largest difference %d",
            r.differing, pixels, o.tolerance, share * 100, o.maxShare * 100, r.largest);
        if (r.differing > 0)
            std::printf("; they lie in x %d..%d, y %d..%d from the top", r.left, r.right, r.top, r.bottom);
        std::printf("\n");
        if (diff && r.differing > 0) IMG_SavePNG(diff, o.diff);
        if (diff) SDL_FreeSurface(diff);
        status = share <= o.maxShare ? 0 : 1;
    }
    if (a) SDL_FreeSurface(a);
    if (b) SDL_FreeSurface(b);
    return status;
}
