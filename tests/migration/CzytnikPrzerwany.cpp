// A child reader that dies the way pxlib's blob code kills it: abort().
#include <cstdlib>

int main()
{
    std::abort();
}
