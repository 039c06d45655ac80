import { describe, expect, it } from 'vitest';
import { toB64url } from '../model';
import { SHARE_KEYS_KEY, SHARE_PINS_KEY, SHARE_ROTATIONS_KEY, loadListKeys, loadOwedRotations, loadPins, saveListKeys, saveOwedRotations, savePins } from './localKeys';

function storage(items: Record<string, string> = {}) {
  const map = new Map(Object.entries(items));
  return { map, getItem: (k: string) => map.get(k) ?? null, setItem: (k: string, v: string) => void map.set(k, v), removeItem: (k: string) => void map.delete(k) };
}

const SHARE = 'share0000000000000001';
const KEY = new Uint8Array(32).fill(5);
const PUBLIC = 'B'.repeat(43);

describe('the kept list keys and pins', () => {
  it('read back what was saved', () => {
    const s = storage();
    saveListKeys(s, new Map([[SHARE, new Map([[2, KEY]])]]));
    savePins(s, new Map([['u_1', PUBLIC]]));
    saveOwedRotations(s, new Map([[SHARE, 3]]));
    expect(loadListKeys(s)).toEqual(new Map([[SHARE, new Map([[2, KEY]])]]));
    expect(loadPins(s)).toEqual(new Map([['u_1', PUBLIC]]));
    expect(loadOwedRotations(s)).toEqual(new Map([[SHARE, 3]]));
  });

  it('skip entries that do not read and keep the others', () => {
    const s = storage({
      [SHARE_KEYS_KEY]: JSON.stringify({ [SHARE]: { 1: toB64url(KEY), 2: toB64url(new Uint8Array(16)), x: toB64url(KEY) }, '../x': { 1: toB64url(KEY) } }),
      [SHARE_PINS_KEY]: JSON.stringify({ u_1: PUBLIC, u_2: 'short' }),
      [SHARE_ROTATIONS_KEY]: JSON.stringify({ [SHARE]: 2, '../x': 1, share0000000000000002: 0, share0000000000000003: '4' }),
    });
    expect(loadListKeys(s)).toEqual(new Map([[SHARE, new Map([[1, KEY]])]]));
    expect(loadPins(s)).toEqual(new Map([['u_1', PUBLIC]]));
    expect(loadOwedRotations(s)).toEqual(new Map([[SHARE, 2]]));
  });

  it('keep a text that does not read aside before it is replaced', () => {
    const s = storage({ [SHARE_PINS_KEY]: '{"u_1":' });
    expect(loadPins(s)).toEqual(new Map());
    savePins(s, new Map([['u_2', PUBLIC]]));
    expect(s.map.get(`${SHARE_PINS_KEY}.unreadable`)).toBe('{"u_1":');
  });
});
