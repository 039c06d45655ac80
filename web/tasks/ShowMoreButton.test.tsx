import { act } from 'react';
import { describe, expect, it } from 'vitest';
import { useShowMore } from './ShowMoreButton';
import { afterFrame, host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

const GROUPS = [
  { key: 'big', tasks: Array.from({ length: 500 }, (_, i) => i) },
  { key: 'small', tasks: [1, 2, 3] },
];

let more: (key: string) => void = () => undefined;

function Drawn({ resetKey }: { readonly resetKey: string }) {
  const { drawn, showMore } = useShowMore(GROUPS, resetKey);
  more = showMore;
  return <p>{GROUPS.map((g) => drawn(g.key)).join(' ')}</p>;
}

describe('rows drawn per group', () => {
  it('draws a screenful in the first frame after a mount or a new key, then a screenful more a frame up to the whole budget', async () => {
    const framesToWhole = async () => {
      const seen = [host.textContent];
      while (host.textContent !== '200 3' && seen.length < 20) {
        await afterFrame();
        seen.push(host.textContent);
      }
      return seen;
    };
    await act(async () => root.render(<Drawn resetKey="a" />));
    expect(await framesToWhole()).toEqual(['30 3', '60 3', '90 3', '120 3', '150 3', '180 3', '200 3']);
    await act(async () => more('big'));
    expect(host.textContent).toBe('400 3');

    await act(async () => root.render(<Drawn resetKey="b" />));
    expect(await framesToWhole()).toEqual(['30 3', '60 3', '90 3', '120 3', '150 3', '180 3', '200 3']);
  });
});
