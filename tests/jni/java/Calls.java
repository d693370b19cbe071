package game.sweetspot;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;
import java.util.Comparator;

/** Writes down what the game asks of the test's host, and speaks for that host. */
public final class Calls {
    private static final StringBuilder log = new StringBuilder();

    public static void load(String library) { System.load(library); }

    /** Notes the calling method with its arguments. */
    static synchronized String note(Object... arguments) {
        StackTraceElement caller = new Throwable().getStackTrace()[1];
        log.append(caller.getClassName().replace("game.sweetspot.", "")).append('.').append(caller.getMethodName());
        for (Object argument : arguments) log.append(' ').append(argument);
        log.append('\n');
        return caller.getMethodName();
    }

    /** The game reads the log through a method of the host's own. */
    static synchronized String take() {
        String calls = log.toString();
        log.setLength(0);
        return calls;
    }

    /** Calls every native method of a class from a new thread, in order of name. Texts are "a", "b" and so on. */
    public static void sendEveryNotice(String className) throws Exception {
        Method[] methods = Class.forName("game.sweetspot." + className).getDeclaredMethods();
        Arrays.sort(methods, Comparator.comparing(Method::getName));
        Thread thread = new Thread(() -> {
            for (Method method : methods) {
                if (Modifier.isNative(method.getModifiers())) invoke(method);
            }
        });
        thread.start();
        thread.join();
    }

    private static void invoke(Method method) {
        Class<?>[] types = method.getParameterTypes();
        Object[] arguments = new Object[types.length];
        for (int i = 0; i < types.length; i++) {
            if (types[i] == int.class) arguments[i] = 90;
            else if (types[i] == boolean.class) arguments[i] = true;
            else arguments[i] = String.valueOf((char) ('a' + i));
        }
        try {
            method.invoke(null, arguments);
        } catch (ReflectiveOperationException failure) {
            failure.printStackTrace();
        }
    }
}
