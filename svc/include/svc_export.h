#pragma once

#if defined(HALVERN_SVC_BUILD)
#define HALVERN_SVC_EXPORT __attribute__((visibility("default")))
#else
#define HALVERN_SVC_EXPORT __attribute__((visibility("default")))
#endif
