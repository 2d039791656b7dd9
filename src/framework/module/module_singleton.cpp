/*
 * Holds the failure paths of the `ModuleSingleton` template, which keeps logging out of a header
 * that every module includes.
 */
#include "framework/module/module_singleton.h"

#include <stdexcept>

#include "framework/module/orvex_log.h"

namespace tide {

void detail::WarnModuleMissing(const std::type_info& type) {
    OrvexLog::Warning(TypeName(type) + " is not create. Use OrvexEngine.CreateModule create.");
}

void detail::ThrowSecondModule(const std::type_info& type) {
    throw std::logic_error(TypeName(type) + " instance already created.");
}

}  // namespace tide
