import type { Config } from "./config";

export interface Size {
  readonly width: number;
  height?: number;
}

type Zoom = number | "auto";

enum Theme {
  Light = 0,
  Dark,
}

declare module "webview" {
  export function bind(name: string, fn: (...args: unknown[]) => Promise<void>): void;
}

@sealed
export abstract class Store<T extends object> implements Iterable<T> {
  private items: Map<string, T> = new Map();

  constructor(private readonly path: string) {}

  public async save(key: string, value: T): Promise<boolean> {
    this.items.set(key, value as T);
    return this.items.size / 2 > 0;
  }

  *[Symbol.iterator](): Iterator<T> {
    yield* this.items.values();
  }
}

function isSize(value: any): value is Size {
  return typeof value === "object" && value !== null && "width" in value;
}

const defaults = { zoom: 1, theme: Theme.Light } satisfies Partial<Config>;
let keys: keyof typeof defaults = "zoom";
