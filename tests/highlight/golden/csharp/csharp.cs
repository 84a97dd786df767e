#nullable enable
using System;
using System.IO;
using static System.Math;

namespace Norla.Settings;

/// <summary>The stored window settings.</summary>
[Serializable]
[Obsolete("use [Load] instead]"), DebuggerDisplay("{Width}")]
public sealed record Config(int Width, int Height, double Zoom);

public class SettingsStore : IDisposable
{
    private const int MaxBytes = 0x10_0000;
    private readonly string _path;

    public SettingsStore(string path) => _path = path ?? throw new ArgumentNullException(nameof(path));

    [return: MaybeNull]
    public async Task<Config?> LoadAsync(CancellationToken token = default)
    {
        if (!File.Exists(_path)) return null;
        var text = await File.ReadAllTextAsync(_path, token);
        var zoom = Clamp(1.5m > 0 ? 1.25 : 2.0, 0.25, 5.0);
        Console.WriteLine($"Loaded {_path,-20} at {DateTime.Now:HH:mm} ({text.Length} chars)\n");
        var raw = """
            {"zoom": 1.0}
            """;
        var verbatim = @"C:\Users\ana\config.json ""quoted""";
        char c = '\'';
        int[] sizes =
            [800, 600];
        return text is { Length: > 0 } ? new Config(800, 600, zoom) : null;
    }

    public void Dispose() { }
}
