// The bounding box of some pixels of a rendered picture, for tests that look at where things
// were drawn.
#pragma once

#include <algorithm>
#include <climits>
#include <ostream>

namespace testsupport {

// Right and bottom inclusive; empty until a pixel is added.
struct InkBox {
    int left = INT_MAX;
    int top = INT_MAX;
    int right = -1;
    int bottom = -1;
    bool Empty() const { return right < 0; }
    void Add(int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    bool Intersects(const InkBox& other) const {
        return !Empty() && !other.Empty() && left <= other.right && other.left <= right &&
               top <= other.bottom && other.top <= bottom;
    }
};

inline std::ostream& operator<<(std::ostream& out, const InkBox& ink) {
    if (ink.Empty()) return out << "(no ink)";
    return out << "(" << ink.left << "," << ink.top << ")-(" << ink.right << "," << ink.bottom
               << ")";
}

}  // namespace testsupport
