#pragma once
// Device tilt. There is no accelerometer here: the interface exists for the
// classes that declare it, and nothing ever calls it.
namespace engine {

struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate() = default;
    virtual void didAccelerate(Acceleration* acceleration) { (void)acceleration; }
};

} // namespace engine
