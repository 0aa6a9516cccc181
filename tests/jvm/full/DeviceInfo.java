package org.zoruma.engine;

final class DeviceInfo {
    static String getDeviceModel() { return "Barrel One"; }
}
