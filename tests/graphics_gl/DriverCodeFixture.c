/* A small library the driver-code test loads, changes and lets go of. */
int driver_code_fixture_sum(int n) {
    int sum = 0;
    for (int i = 1; i <= n; ++i)
        sum += i % 7;
    return sum;
}
