package org.Tavlo.lib;

/** An activity that has almost nothing the library asks for, and gets the rest wrong. */
final class TavloActivity {
    static String getOSVersion() { throw new IllegalStateException("thrown on purpose"); }
    static String getPushKey() { return null; }
    static long getStrLength(String text) { return 7; }
}
