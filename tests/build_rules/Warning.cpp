// Compiled by the build-rule test with the project's flags: the unused
// variable must fail the compile.
int main() {
    int unused = 0;
    return 0;
}
