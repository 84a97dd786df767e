-- Settings history, one row per change.
CREATE TABLE IF NOT EXISTS settings_history (
    id          BIGSERIAL PRIMARY KEY,
    zoom        NUMERIC(4, 2) NOT NULL DEFAULT 1.0 CHECK (zoom BETWEEN 0.25 AND 5),
    width       INTEGER NOT NULL,
    "user name" VARCHAR(64),
    changed_at  TIMESTAMPTZ NOT NULL DEFAULT now()
);

/* Latest change per user. */
SELECT DISTINCT ON ("user name") "user name", zoom, width
FROM settings_history AS h
WHERE changed_at >= NOW() - INTERVAL '7 days'
  AND width > 400 AND "user name" IS NOT NULL
  AND note LIKE 'it''s %' ESCAPE '\'
ORDER BY "user name", changed_at DESC
LIMIT 10 OFFSET :page;

INSERT INTO settings_history (zoom, width, "user name")
VALUES (1.25, 1200, E'ana\tb'), (0x1F, 800, NULL)
ON CONFLICT DO NOTHING
RETURNING id;

CREATE OR REPLACE FUNCTION clamp_zoom(z numeric) RETURNS numeric AS $$
BEGIN
  RETURN GREATEST(0.25, LEAST(z, 5.0));
END;
$$ LANGUAGE plpgsql IMMUTABLE;

UPDATE settings_history SET zoom = zoom * 2 WHERE id = $1 AND meta->>'theme' = 'dark';
