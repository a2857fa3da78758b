// A library without the print module's exports, to show how the loader reports it.
extern "C" __attribute__((visibility("default"))) int NicNeexportuje(void)
{
    return 0;
}
