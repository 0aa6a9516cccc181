package org.zoruma.engine;

final class EngineActivity {
    static String getCurrentLanguage() { return "fr"; }
}
