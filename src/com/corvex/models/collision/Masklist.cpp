#include "com/corvex/models/collision/Masklist.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Actor.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::collision {

Masklist::Masklist(std::vector<std::shared_ptr<Mask>>, const std::shared_ptr<Actor>& parent_) {
    _class = "com.corvex.models.collision.Masklist";
    solid = false;
    parent = parent_;
}

std::shared_ptr<Masklist> Masklist::create(const std::vector<std::shared_ptr<Mask>>&, const std::shared_ptr<Actor>&) {
    CORVEX_UNBUILT();
}
std::shared_ptr<Mask> Masklist::add(const std::shared_ptr<Mask>&) { CORVEX_UNBUILT(); }
std::shared_ptr<Mask> Masklist::remove(const std::shared_ptr<Mask>&) { CORVEX_UNBUILT(); }
void Masklist::removeAt(int32_t) { CORVEX_UNBUILT(); }
void Masklist::removeAll() { CORVEX_UNBUILT(); }
std::shared_ptr<Mask> Masklist::getMask(int32_t) const { CORVEX_UNBUILT(); }
void Masklist::assignTo(const std::shared_ptr<Actor>&) { CORVEX_UNBUILT(); }
void Masklist::update() { CORVEX_UNBUILT(); }
bool Masklist::collide(const std::shared_ptr<Mask>&) { CORVEX_UNBUILT(); }
bool Masklist::collideMasklist(const std::shared_ptr<Masklist>&) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(Masklist, "com.corvex.models.collision.Masklist")
    RUNTIME_ACCESSOR_READONLY(count, get_count)
    RUNTIME_FIELD(_masks)
    RUNTIME_FIELD(_temp)
    RUNTIME_FIELD(_count)
    RUNTIME_METHOD(add)
    RUNTIME_METHOD(remove)
    RUNTIME_METHOD(removeAt, 0)
    RUNTIME_METHOD(removeAll)
    RUNTIME_METHOD(getMask, 0)
    RUNTIME_METHOD(get_count)
    RUNTIME_METHOD(assignTo)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(collide)
    RUNTIME_METHOD(collideMasklist)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR(std::vector<std::shared_ptr<Mask>>, std::shared_ptr<Actor>)
RUNTIME_CLASS_TABLE_END(Masklist)

}  // namespace com::corvex::models::collision
