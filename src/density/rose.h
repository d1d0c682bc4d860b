#ifndef VORNET_DENSITY_ROSE_H_
#define VORNET_DENSITY_ROSE_H_

// The rose diagram: counting (rose_count.h), von Mises smoothing
// (von_mises.h), legend texts (rose_legend.h), painting (rose_paint.h)
// and the option dialog's rules (rose_dialog.h).
#include "density/rose_count.h"
#include "density/rose_dialog.h"
#include "density/rose_legend.h"
#include "density/rose_paint.h"
#include "density/von_mises.h"

#endif  // VORNET_DENSITY_ROSE_H_
