// Prints the reference table of tests/tools/periodic/element_reference.h
// from the element data of libelemental (Debian: libelemental-dev).
// Build and run once, by hand; not part of the build:
//   g++ -std=c++14 extract.cpp $(pkg-config --cflags --libs libelemental) -o extract && ./extract
#include <cstdio>
#include <libelemental/table.hh>
using namespace Elemental;
static void put(const Element& e, const Property<Float>& p) {
    const Float& v = e.get_property(p);
    if (v.has_value())
        std::printf(", %.6g", v.value);
    else
        std::printf(", --");
}
int main() {
    initialize();
    for (int z = 1; z <= 109; ++z) {
        const Element& e = get_element(z);
        std::printf("%d, %s", z, e.symbol.c_str());
        put(e, P_ATOMIC_MASS);
        const Float& ds = e.get_property(P_DENSITY_SOLID);
        const Float& dg = e.get_property(P_DENSITY_GAS);
        const Float& dl = e.get_property(P_DENSITY_LIQUID);
        if (ds.has_value())
            std::printf(", %.6g", ds.value);
        else if (dl.has_value())
            std::printf(", %.6g", dl.value);
        else
            std::printf(", --");
        if (dg.has_value())
            std::printf(", %.6g", dg.value);
        else
            std::printf(", --");
        put(e, P_MELTING_POINT);
        put(e, P_BOILING_POINT);
        put(e, P_ELECTRONEGATIVITY);
        put(e, P_FIRST_ENERGY);
        std::printf("\n");
    }
}
