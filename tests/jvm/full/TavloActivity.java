package org.Tavlo.lib;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** An activity with every method the library calls. Those without an answer write down what they were given. */
final class TavloActivity {
    private static final List<String> calls = new ArrayList<>();

    private static void record(Object... arguments) {
        calls.add(new Throwable().getStackTrace()[1].getMethodName() + Arrays.deepToString(arguments));
    }

    static String takeCalls() {
        String all = String.join(" ", calls);
        calls.clear();
        return all;
    }

    static int lengthOf(byte[] bytes) { return bytes.length; }

    static void finishActivity() { record(); }
    static void activityMoveTaskToBack() { record(); }
    static String getCurrentLanguage() { return "ja"; }
    static String getVersion() { return "1.2"; }
    static String getOSVersion() { return "4.4"; }
    static String getPelloraID() { return "carrier-7"; }
    static void openUrl(String url) { record(url); }
    static void saveToCameraRoll(byte[] pixels, int width, int height) { record(pixels, width, height); }
    static String subStringNative(String text, int begin, int end) { return text.substring(begin, end); }
    static int getStrLength(String text) { return text.length(); }
    static int findString(String text, String part) { return text.indexOf(part); }
    static int findString(String text, String part, int from) { return text.indexOf(part, from); }

    static void showDialog1Button(String title, String message, String button, boolean cancelable) {
        record(title, message, button, cancelable);
    }
    static void showDialog1ButtonWithUrl(String title, String message, String button, String url, boolean cancelable) {
        record(title, message, button, url, cancelable);
    }
    static void showDialog2Button(String title, String message, String first, String second, boolean cancelable) {
        record(title, message, first, second, cancelable);
    }
    static void showDialog2ButtonWithUrl(
            String title, String message, String first, String second, String url, boolean cancelable) {
        record(title, message, first, second, url, cancelable);
    }

    static void addTransactionObserver() { record(); }
    static boolean canMakePayments() { return true; }
    static void buyItem(String product, boolean consumable, boolean replay) { record(product, consumable, replay); }
    static boolean getIsPurchase(String product) { return product.equals("owned"); }
    static String getPurchaseData(String product) { return "data of " + product; }
    static String getPurchaseSignature(String product) { return "signature of " + product; }

    static String getPushKey() { return "push-key"; }
    static void setPushKey(String key) { record(key); }
    static void showLocalNotification(String text, int delay, int id) { record(text, delay, id); }
    static void cancelLocalNotification(int id) { record(id); }
    static void startMail(String to, String copy, String subject, String body) { record(to, copy, subject, body); }

    static void setAdMobId(String id) { record(id); }
    static void setAdLtsId(String id) { record(id); }
    static void makeAdAuto(String id, int alignment) { record(id, alignment); }
    static void makeAdMob() { record(); }
    static void showAd(boolean animated) { record(animated); }
    static void hideAd(boolean animated) { record(animated); }
    static void authOpenfeint(String id, String name, String key, String secret) { record(id, name, key, secret); }
    static void sendScore(String board, long score) { record(board, score); }
    static void showScore(String board) { record(board); }

    static void loadBGM(int channel, String file) { record(channel, file); }
    static void playBGM(int channel) { record(channel); }
    static void stopBGM(int channel) { record(channel); }
    static void pauseBGM(int channel) { record(channel); }
    static void volumeBGM(int channel, float volume) { record(channel, volume); }
}
