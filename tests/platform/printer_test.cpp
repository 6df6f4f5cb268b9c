// The printer channel written to a file, and a printer that is not there.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include "platform/printer.h"
#include "support/scratch_dir.h"

namespace {

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* before = std::getenv("OZEK_PRINTER");
    hadPrinter_ = before != nullptr;
    if (hadPrinter_) previous_ = before;
  }
  void TearDown() override {
    if (hadPrinter_)
      setenv("OZEK_PRINTER", previous_.c_str(), 1);
    else
      unsetenv("OZEK_PRINTER");
  }
  ScratchDir scratch_;
  bool hadPrinter_ = false;
  std::string previous_;
};

TEST_F(PrinterTest, PathComesFromTheSettingWithADefault) {
  unsetenv("OZEK_PRINTER");
  EXPECT_EQ(printerPath(), "/dev/usb/lp0");
  setenv("OZEK_PRINTER", "", 1);
  EXPECT_EQ(printerPath(), "/dev/usb/lp0");
  setenv("OZEK_PRINTER", "/tmp/x.prn", 1);
  EXPECT_EQ(printerPath(), "/tmp/x.prn");
}

TEST_F(PrinterTest, BytesReachTheFileUnchangedWithCrLfLineEnds) {
  std::string path = scratch_.file("printer.out");
  setenv("OZEK_PRINTER", path.c_str(), 1);
  PrinterChannel printer;
  EXPECT_EQ(printer.descriptor, -1);
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  ASSERT_TRUE(printerWrite(printer, "\r"));
  ASSERT_TRUE(printerWriteLine(printer, "Tishri 1 \xC9\xCD\xBB"));
  ASSERT_TRUE(printerWriteLine(printer, ""));
  ASSERT_TRUE(printerWrite(printer, everyByte));
  EXPECT_EQ(printer.path, path);
  ASSERT_TRUE(printerClose(printer));
  EXPECT_EQ(readFileBytes(path), "\rTishri 1 \xC9\xCD\xBB\r\n\r\n" + everyByte);
}

TEST_F(PrinterTest, AnExistingFileIsAddedTo) {
  std::string path = scratch_.file("printer.out");
  writeFileBytes(path, "before\r\n");
  setenv("OZEK_PRINTER", path.c_str(), 1);
  PrinterChannel printer;
  ASSERT_TRUE(printerWriteLine(printer, "after"));
  ASSERT_TRUE(printerClose(printer));
  ASSERT_TRUE(printerClose(printer));  // closing twice is harmless
  PrinterChannel again;
  ASSERT_TRUE(printerWriteLine(again, "again"));
  ASSERT_TRUE(printerClose(again));
  EXPECT_EQ(readFileBytes(path), "before\r\nafter\r\nagain\r\n");
}

TEST_F(PrinterTest, APrinterThatCannotBeOpenedIsNotReady) {
  const std::string unusable[] = {
      scratch_.file("no-such-folder/printer.out"),  // folder missing
      scratch_.path(),                              // a folder
      "/dev/ozek-no-such-printer",                  // a device that is not there
  };
  for (const std::string& path : unusable) {
    setenv("OZEK_PRINTER", path.c_str(), 1);
    PrinterChannel printer;
    EXPECT_FALSE(printerWrite(printer, "\r")) << path;
    EXPECT_FALSE(printerWriteLine(printer, "x")) << path;
    EXPECT_EQ(printer.descriptor, -1) << path;
    EXPECT_TRUE(printerClose(printer)) << path;
  }
  struct stat status {};
  EXPECT_NE(stat("/dev/ozek-no-such-printer", &status), 0);  // nothing created among the devices
}

TEST_F(PrinterTest, ADeviceThatRefusesWritesIsNotReady) {
  struct stat status {};
  if (stat("/dev/full", &status) != 0) GTEST_SKIP() << "no /dev/full here";
  setenv("OZEK_PRINTER", "/dev/full", 1);
  PrinterChannel printer;
  EXPECT_FALSE(printerWrite(printer, "\r"));
  EXPECT_EQ(printer.descriptor, -1);
}

}  // namespace
