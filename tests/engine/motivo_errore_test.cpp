// SPDX-License-Identifier: GPL-3.0-or-later

// Every error the file writer and standard output can meet is told in words, never by number.
#include "engine/core/motivo_errore.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace schede {
namespace {

TEST(MotivoDiErroreTest, EveryErrorOfTheWriterHasAnItalianReason) {
    const int errori[] = {ENOSPC,     EDQUOT,    EFBIG,  EACCES,    EPERM,     EROFS,  ENAMETOOLONG,
                          ENOTDIR,    EISDIR,    ENOENT, EEXIST,    ELOOP,     EINVAL, EIO,
                          EMFILE,     ENFILE,    ENOMEM, EBUSY,     ETXTBSY,   EBADF,  EPIPE,
                          ENXIO,      ENODEV,    EAGAIN, ETIMEDOUT, ESTALE,    EXDEV,  EMLINK,
                          EOPNOTSUPP, ENOLCK,    EINTR,  ENOTEMPTY, EOVERFLOW, EFAULT, ENOTCONN,
                          ECONNRESET, EREMOTEIO, ENOSYS};
    for (const int errore : errori) {
        SCOPED_TRACE(errore);
        const std::string motivo = MotivoDiErrore(errore);
        EXPECT_EQ(motivo.find("numero"), std::string::npos) << motivo;
        EXPECT_FALSE(motivo.empty());
    }
    EXPECT_EQ(MotivoDiErrore(EXDEV), "il file non si può spostare da un disco a un altro");
}

}  // namespace
}  // namespace schede
