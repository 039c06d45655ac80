import { describe, expect, it } from 'vitest';
import { errorText } from './actions';

describe('errorText', () => {
  it.each([
    ['an error with a message', new Error('The code has expired'), 'The code has expired'],
    ['a text', 'Offline', 'Offline'],
    ['an error without a message', new Error(''), 'Something went wrong'],
    ['undefined', undefined, 'Something went wrong'],
    ['null', null, 'Something went wrong'],
    ['a plain object', { code: 500 }, 'Something went wrong'],
    ['an object whose message is not a text', { message: 42 }, 'Something went wrong'],
    ['blank text', '  ', 'Something went wrong'],
  ])('%s', (_name, error, want) => {
    expect(errorText(error)).toBe(want);
  });
});
