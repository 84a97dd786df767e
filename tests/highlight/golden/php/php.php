<?php
declare(strict_types=1);

namespace App\Settings;

use App\Storage\FileStore;
use function sprintf;

#[Attribute(Attribute::TARGET_CLASS)]
final class SettingsStore implements \JsonSerializable
{
    private const MAX_BYTES = 1_048_576;

    public function __construct(private readonly FileStore $store, protected ?float $zoom = 1.0) {}

    /**
     * Keeps a zoom factor in range.
     */
    public static function clamp(float $value, float $lo = 0.25, float $hi = 5.0): float
    {
        return max($lo, min($value, $hi)); // keep it in range
    }

    public function describe(array $data): string
    {
        $name = $data['name'] ?? 'unknown';
        $count = (int) count($data);
        # old-style comment
        /**/ $count = $count + 0; /* plain */
        $text = "Store {$this->store->path()} has $count keys, first: {$data['first']}\n";
        $html = <<<HTML
            <p>Zoom: {$this->zoom} for $name</p>
            HTML;
        $raw = <<<'RAW'
            No $interpolation here
            RAW;
        return match (true) {
            $count > 0x10 => sprintf('%s: %d', $name, $count),
            default => $text . $html . $raw,
        };
    }

    public function jsonSerialize(): mixed { return ['zoom' => $this?->zoom, 'ok' => TRUE]; }
}
