import { describe, expect, it } from 'vitest';
import { decodeImportBytes } from './encoding';

const TEXT = 'Title,List\nCafé crème,Küche\n';
const utf16 = (text: string, bigEnd: boolean) => {
  const out = new Uint8Array(text.length * 2);
  for (let i = 0; i < text.length; i++) {
    const code = text.charCodeAt(i);
    out[2 * i + (bigEnd ? 1 : 0)] = code & 0xff;
    out[2 * i + (bigEnd ? 0 : 1)] = code >> 8;
  }
  return out;
};
const join = (...parts: Uint8Array[]) => new Uint8Array(parts.flatMap((p) => [...p]));
const latin1 = (text: string) => new Uint8Array([...text].map((c) => c.charCodeAt(0)));

describe('decodeImportBytes', () => {
  it.each([
    ['UTF-8', new TextEncoder().encode(TEXT), 'utf-8', TEXT],
    ['UTF-8 with its mark', join(new Uint8Array([0xef, 0xbb, 0xbf]), new TextEncoder().encode(TEXT)), 'utf-8', TEXT],
    ['UTF-16 LE with its mark', join(new Uint8Array([0xff, 0xfe]), utf16(TEXT, false)), 'utf-16le', TEXT],
    ['UTF-16 BE with its mark', join(new Uint8Array([0xfe, 0xff]), utf16(TEXT, true)), 'utf-16be', TEXT],
    ['UTF-16 LE without a mark', utf16(TEXT, false), 'utf-16le', TEXT],
    ['UTF-16 BE without a mark', utf16(TEXT, true), 'utf-16be', TEXT],
    ['Windows-1252', latin1(TEXT), 'windows-1252', TEXT],
    ['Windows-1252 with its own quotes and euro sign', new Uint8Array([0x93, 0x41, 0x94, 0x20, 0x80]), 'windows-1252', '“A” €'],
    ['UTF-8 cut inside a character', new TextEncoder().encode('Caf\u00e9').subarray(0, 4), 'windows-1252', 'CafÃ'],
    ['nothing', new Uint8Array(), 'utf-8', ''],
  ])('%s', (_, bytes, encoding, text) => {
    const read = decodeImportBytes(bytes);
    expect(read).toEqual({ encoding, text });
    expect(read.text).not.toContain('\uFFFD');
    expect(read.text).not.toContain('\u0000');
  });
});
