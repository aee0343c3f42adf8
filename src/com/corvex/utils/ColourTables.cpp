#include <optional>
#include <tuple>
#include <utility>

#include "com/corvex/utils/ARGB.h"
#include "com/corvex/utils/ColorMatrix.h"
#include "com/corvex/utils/Mathematics.h"
#include "com/corvex/utils/PolyDecompBayazit.h"
#include "com/corvex/utils/RGB.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"

namespace com::corvex::utils {

using runtime::Dynamic;
using runtime::List;
using runtime::Object;

namespace {

// Operations that return the object itself, for chaining, called by name.
template <class Self, auto M, class... A, std::size_t... I>
Dynamic callChain(Self& self, const List& args, std::tuple<A...>*, std::index_sequence<I...>) {
    (self.*M)(runtime::detail::convertArg<A>(args, I)...);
    return Dynamic(std::static_pointer_cast<Self>(self.shared_from_this()));
}

template <class Self, auto M>
Dynamic chain(Object* o, const List& args) {
    using Tr = runtime::detail::MethodTraits<decltype(M)>;
    return callChain<Self, M>(static_cast<Self&>(*o), args, static_cast<typename Tr::Args*>(nullptr),
                              std::make_index_sequence<Tr::arity>{});
}

const Dynamic& arg(const List& a, std::size_t i) {
    static const Dynamic none;
    return i < a.size() ? a[i] : none;
}
double orD(const List& a, std::size_t i, double d) { return arg(a, i).isNull() ? d : arg(a, i).toFloat(); }
int32_t orI(const List& a, std::size_t i, int32_t d) { return arg(a, i).isNull() ? d : arg(a, i).toInt(); }
bool orB(const List& a, std::size_t i, bool d) { return arg(a, i).isNull() ? d : arg(a, i).toBool(); }
Dynamic self(Object* o) { return Dynamic(o->shared_from_this()); }
ColorMatrix& cm(Object* o) { return static_cast<ColorMatrix&>(*o); }

std::array<double, 20> twenty(const List& a) {
    std::array<double, 20> v{};
    // Twenty values given one by one, or as one list.
    if (a.size() == 1 && a[0].isList()) {
        auto l = a[0].list();
        for (std::size_t k = 0; k < 20 && k < l->size(); ++k) v[k] = (*l)[k].toFloat();
    } else {
        for (std::size_t k = 0; k < 20 && k < a.size(); ++k) v[k] = a[k].toFloat();
    }
    return v;
}

runtime::ListPtr toList(const std::vector<double>& v) {
    auto l = std::make_shared<List>();
    for (double d : v) l->push_back(d);
    return l;
}

template <int K>
Dynamic mGet(Object& o) {
    return Dynamic(static_cast<ColorMatrix&>(o).m[K / 5][K % 5]);
}
template <int K>
void mSet(Object& o, const Dynamic& v) {
    static_cast<ColorMatrix&>(o).m[K / 5][K % 5] = v.toFloat();
}

}  // namespace

#define CM_CHAIN(name) .method(#name, &chain<ColorMatrix, &ColorMatrix::name>, \
                               runtime::detail::MethodTraits<decltype(&ColorMatrix::name)>::arity)

RUNTIME_CLASS_TABLE(ColorMatrix, "com.corvex.utils.ColorMatrix")
    .field("m11", &mGet<0>, &mSet<0>)
    .field("m12", &mGet<1>, &mSet<1>)
    .field("m13", &mGet<2>, &mSet<2>)
    .field("m14", &mGet<3>, &mSet<3>)
    .field("m15", &mGet<4>, &mSet<4>)
    .field("m21", &mGet<5>, &mSet<5>)
    .field("m22", &mGet<6>, &mSet<6>)
    .field("m23", &mGet<7>, &mSet<7>)
    .field("m24", &mGet<8>, &mSet<8>)
    .field("m25", &mGet<9>, &mSet<9>)
    .field("m31", &mGet<10>, &mSet<10>)
    .field("m32", &mGet<11>, &mSet<11>)
    .field("m33", &mGet<12>, &mSet<12>)
    .field("m34", &mGet<13>, &mSet<13>)
    .field("m35", &mGet<14>, &mSet<14>)
    .field("m41", &mGet<15>, &mSet<15>)
    .field("m42", &mGet<16>, &mSet<16>)
    .field("m43", &mGet<17>, &mSet<17>)
    .field("m44", &mGet<18>, &mSet<18>)
    .field("m45", &mGet<19>, &mSet<19>)
    RUNTIME_FIELD(hueInitialized)
    RUNTIME_FIELD(preHue)
    RUNTIME_FIELD(postHue)
    .field("matrix", [](Object& o) { return Dynamic(toList(*static_cast<ColorMatrix&>(o).matrix)); }, nullptr)
    CM_CHAIN(identity)
    CM_CHAIN(adjustBrightness)
    CM_CHAIN(adjustBrightnessRGB)
    CM_CHAIN(adjustContrast)
    CM_CHAIN(adjustContrastRGB)
    CM_CHAIN(adjustAlphaContrast)
    CM_CHAIN(adjustSaturation)
    CM_CHAIN(adjustHue)
    CM_CHAIN(desaturate)
    CM_CHAIN(averageRGB2Alpha)
    CM_CHAIN(luminance2Alpha)
    CM_CHAIN(rgb2Alpha)
    CM_CHAIN(invert)
    CM_CHAIN(invertAlpha)
    CM_CHAIN(setAlpha)
    // The kind by its index or its constructor name.
    .method("applyColorDeficiency", [](Object* o, const List& a) {
        const Dynamic& k = arg(a, 0);
        std::optional<ColorDeficiencyTypes> kind;
        if (k.isNumber() && k.toInt() >= 0 && k.toInt() < 8) kind = static_cast<ColorDeficiencyTypes>(k.toInt());
        if (k.isText()) {
            std::string name = k.text();
            if (name.rfind("ColorDeficiencyTypes.", 0) == 0) name = name.substr(21);
            kind = colorDeficiencyByName(name);
        }
        if (!kind) throw runtime::Failure("Invalid ColorDeficiencyTypes: " + k.toText());
        cm(o).applyColorDeficiency(*kind);
        return self(o);
    }, 1)
    CM_CHAIN(rotateHue)
    CM_CHAIN(rotateRed)
    CM_CHAIN(rotateGreen)
    CM_CHAIN(rotateBlue)
    CM_CHAIN(shearRed)
    CM_CHAIN(shearGreen)
    CM_CHAIN(shearBlue)
    RUNTIME_METHOD(initHue)
    RUNTIME_METHOD(getFilter)
    // Optional arguments left out or null take their defaults.
    .method("colorize", [](Object* o, const List& a) {
        cm(o).colorize(arg(a, 0).toInt(), orD(a, 1, 1));
        return self(o);
    }, 2)
    .method("average", [](Object* o, const List& a) {
        cm(o).average(orD(a, 0, 0.33333333), orD(a, 1, 0.33333333), orD(a, 2, 0.33333333));
        return self(o);
    }, 3)
    .method("threshold", [](Object* o, const List& a) {
        cm(o).threshold(arg(a, 0).toFloat(), orD(a, 1, 256));
        return self(o);
    }, 2)
    .method("thresholdAlpha", [](Object* o, const List& a) {
        cm(o).thresholdAlpha(arg(a, 0).toFloat(), orD(a, 1, 256));
        return self(o);
    }, 2)
    .method("setMultiplicators", [](Object* o, const List& a) {
        cm(o).setMultiplicators(orD(a, 0, 1), orD(a, 1, 1), orD(a, 2, 1), orD(a, 3, 1));
        return self(o);
    }, 4)
    .method("setChannels", [](Object* o, const List& a) {
        cm(o).setChannels(orI(a, 0, 1), orI(a, 1, 2), orI(a, 2, 4), orI(a, 3, 8));
        return self(o);
    }, 4)
    .method("clearChannels", [](Object* o, const List& a) {
        cm(o).clearChannels(orB(a, 0, false), orB(a, 1, false), orB(a, 2, false), orB(a, 3, false));
        return self(o);
    }, 4)
    .method("set", [](Object* o, const List& a) {
        cm(o).set(twenty(a));
        return Dynamic();
    }, 20)
    .method("mul", [](Object* o, const List& a) {
        cm(o).mul(twenty(a));
        return Dynamic();
    }, 20)
    .method("toArray", [](Object* o, const List& a) {
        auto l = arg(a, 0).list();
        if (!l) return Dynamic();
        std::vector<double> v;
        for (auto& e : *l) v.push_back(e.toFloat());
        cm(o).toArray(v);
        l->resize(std::max(l->size(), v.size()));
        for (std::size_t k = 0; k < 20; ++k) (*l)[k] = v[k];
        return Dynamic(l);
    }, 1)
    .method("transformVector", [](Object* o, const List& a) {
        auto l = arg(a, 0).list();
        if (!l) return Dynamic();
        std::vector<double> v;
        for (auto& e : *l) v.push_back(e.toFloat());
        cm(o).transformVector(v);
        if (l->size() < 4) l->resize(4);
        for (std::size_t k = 0; k < 4; ++k) (*l)[k] = v[k];
        return Dynamic(l);
    }, 1)
    .method("applyMatrix", [](Object* o, const List& a) {
        auto c = arg(a, 0).objectAs<ARGB>();
        auto r = arg(a, 1).objectAs<ARGB>();
        if (!c || !r) return Dynamic();
        cm(o).applyMatrix(*c, *r);
        return Dynamic(r);
    }, 2)
    RUNTIME_STATIC_FIELD(LUMA_R)
    RUNTIME_STATIC_FIELD(LUMA_G)
    RUNTIME_STATIC_FIELD(LUMA_B)
    RUNTIME_STATIC_FIELD(LUMA_R2)
    RUNTIME_STATIC_FIELD(LUMA_G2)
    RUNTIME_STATIC_FIELD(LUMA_B2)
    RUNTIME_STATIC_FIELD(INV3)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ColorMatrix)

RUNTIME_CLASS_TABLE(RGB, "com.corvex.utils.RGB")
    RUNTIME_FIELD(r)
    RUNTIME_FIELD(g)
    RUNTIME_FIELD(b)
    RUNTIME_METHOD(set)
    RUNTIME_METHOD(getR8)
    RUNTIME_METHOD(getG8)
    RUNTIME_METHOD(getB8)
    RUNTIME_METHOD(get24)
    RUNTIME_METHOD(set24)
    RUNTIME_STATIC_METHOD(getR)
    RUNTIME_STATIC_METHOD(getG)
    RUNTIME_STATIC_METHOD(getB)
    RUNTIME_STATIC_METHOD(getRf)
    RUNTIME_STATIC_METHOD(getGf)
    RUNTIME_STATIC_METHOD(getBf)
    RUNTIME_STATIC_METHOD(setR)
    RUNTIME_STATIC_METHOD(setG)
    RUNTIME_STATIC_METHOD(setB)
    RUNTIME_STATIC_METHOD(setRf)
    RUNTIME_STATIC_METHOD(setGf)
    RUNTIME_STATIC_METHOD(setBf)
    RUNTIME_STATIC_METHOD(setRGBi)
    RUNTIME_STATIC_METHOD(setRGBf)
    RUNTIME_CONSTRUCTOR(double, double, double)
RUNTIME_CLASS_TABLE_END(RGB)

RUNTIME_CLASS_TABLE(ARGB, "com.corvex.utils.ARGB")
    RUNTIME_FIELD(a)
    RUNTIME_FIELD(r)
    RUNTIME_FIELD(g)
    RUNTIME_FIELD(b)
    RUNTIME_METHOD(set)
    RUNTIME_METHOD(getA8)
    RUNTIME_METHOD(getR8)
    RUNTIME_METHOD(getG8)
    RUNTIME_METHOD(getB8)
    RUNTIME_METHOD(get24)
    RUNTIME_METHOD(get32)
    RUNTIME_METHOD(set24)
    RUNTIME_METHOD(set32)
    RUNTIME_STATIC_METHOD(getA)
    RUNTIME_STATIC_METHOD(getR)
    RUNTIME_STATIC_METHOD(getG)
    RUNTIME_STATIC_METHOD(getB)
    RUNTIME_STATIC_METHOD(getAf)
    RUNTIME_STATIC_METHOD(getRf)
    RUNTIME_STATIC_METHOD(getGf)
    RUNTIME_STATIC_METHOD(getBf)
    RUNTIME_STATIC_METHOD(getRGB)
    RUNTIME_STATIC_METHOD(setA)
    RUNTIME_STATIC_METHOD(setR)
    RUNTIME_STATIC_METHOD(setG)
    RUNTIME_STATIC_METHOD(setB)
    RUNTIME_STATIC_METHOD(setAf)
    RUNTIME_STATIC_METHOD(setRf)
    RUNTIME_STATIC_METHOD(setGf)
    RUNTIME_STATIC_METHOD(setBf)
    RUNTIME_STATIC_METHOD(setARGBi)
    RUNTIME_STATIC_METHOD(setARGBf)
    RUNTIME_STATIC_METHOD(setRGB)
    RUNTIME_STATIC_METHOD(toARGB)
    RUNTIME_CONSTRUCTOR(double, double, double, double)
RUNTIME_CLASS_TABLE_END(ARGB)

RUNTIME_CLASS_TABLE(Mathematics, "com.corvex.utils.Mathematics")
    RUNTIME_STATIC_METHOD(clamp)
    RUNTIME_STATIC_METHOD(fclamp)
    RUNTIME_STATIC_METHOD(round)
RUNTIME_CLASS_TABLE_END(Mathematics)

RUNTIME_CLASS_TABLE(PolyDecompBayazit, "com.corvex.utils.PolyDecompBayazit")
    .field("points",
           [](Object& o) {
               auto l = std::make_shared<List>();
               for (auto& p : static_cast<PolyDecompBayazit&>(o).points) l->push_back(Dynamic(p));
               return Dynamic(l);
           },
           [](Object& o, const Dynamic& v) {
               auto& pts = static_cast<PolyDecompBayazit&>(o).points;
               pts.clear();
               if (auto l = v.list())
                   for (auto& e : *l)
                       if (auto p = e.objectAs<Point>()) pts.push_back(p);
           })
    RUNTIME_METHOD(at)
    RUNTIME_METHOD(isReflex)
    RUNTIME_METHOD(polyFromRange)
    RUNTIME_METHOD(combineClosePoints)
    RUNTIME_METHOD(combineColinearPoints)
    RUNTIME_METHOD(makeCCW)
    .method("decompose", [](Object* o, const List& a) {
        auto fn = arg(a, 0).function();
        if (!fn) return Dynamic();
        static_cast<PolyDecompBayazit&>(*o).decompose([fn](const PolyDecompBayazit::Piece& p) { fn->call({Dynamic(p)}); });
        return Dynamic();
    }, 1)
    .staticMethod("create", [](Object*, const List& a) {
        std::vector<PointPtr> pts;
        if (auto l = arg(a, 0).list())
            for (auto& e : *l)
                if (auto p = e.objectAs<Point>()) pts.push_back(p);
        return Dynamic(PolyDecompBayazit::create(pts));
    }, 1)
RUNTIME_CLASS_TABLE_END(PolyDecompBayazit)

}  // namespace com::corvex::utils
