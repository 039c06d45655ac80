import { localeGeneration } from './translate';

/**
 * A stand-in for a module-level constant made of translated texts (label tables, option lists).
 * The value is built on first read and again on the first read after each switch of language, so
 * constants created before the language is settled still show the final language.
 * It behaves as a list when the first value built is a list, and as a plain object otherwise.
 */
export function lazily<T extends object>(build: () => T): T {
  let value: T | undefined;
  let builtAt = -1;
  const current = (): T => {
    const generation = localeGeneration();
    if (value === undefined || builtAt !== generation) {
      value = build();
      builtAt = generation;
    }
    return value;
  };
  const isList = Array.isArray(current());
  const target = (isList ? [] : {}) as T;
  return new Proxy(target, {
    get(_target, key) {
      const now = current();
      const found: unknown = Reflect.get(now, key);
      // List methods must work on the current list, not on the empty stand-in.
      return isList && typeof found === 'function' ? (found as (...a: unknown[]) => unknown).bind(now) : found;
    },
    has: (_target, key) => Reflect.has(current(), key),
    ownKeys: (_target) => Reflect.ownKeys(current()),
    getOwnPropertyDescriptor(_target, key) {
      const now = current();
      const found = Reflect.getOwnPropertyDescriptor(now, key);
      if (!found) return undefined;
      // A proxy may only report as fixed what its stand-in also holds as fixed ("length" of a list).
      if (isList && key === 'length') {
        return { value: (now as unknown[]).length, writable: true, enumerable: false, configurable: false };
      }
      return { ...found, configurable: true };
    },
  });
}
