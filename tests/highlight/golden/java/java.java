package dev.norla.settings;

import java.nio.file.*;
import static java.util.Objects.requireNonNull;

/**
 * Loads and stores the viewer's settings.
 */
@SuppressWarnings("unused")
public final class SettingsStore implements AutoCloseable {
    private static final long MAX_BYTES = 1_048_576L;
    private final Path path;
    private volatile double zoom = 1.0d;

    public SettingsStore(Path path) {
        this.path = requireNonNull(path, "path");
    }

    @Override
    public void close() throws IOException {}

    public <T extends Comparable<T>> T clamp(T value, T lo, T hi) {
        return value.compareTo(lo) < 0 ? lo : value.compareTo(hi) > 0 ? hi : value;
    }

    String describe(Object o) {
        return switch (o) {
            case Integer i when i > 0x7F -> "big int " + i;
            case String s -> """
                text block: "%s"\tdone
                """.formatted(s);
            default -> String.valueOf('x') + 0b1010 + 017 + 3.5e-2f;
        };
    }

    record Size(int width, int height) {}
    enum Theme { LIGHT, DARK }
}
