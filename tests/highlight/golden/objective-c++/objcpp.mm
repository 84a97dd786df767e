#include <vector>

namespace demo {
template <typename T> class Box { T value; };
}

@implementation Bridge
- (std::vector<int>)values {
    auto v = std::vector<int>{1, 2, 3};
    return v; // C++ inside a method
}
@end
