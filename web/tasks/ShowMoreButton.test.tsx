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
  it('draws a screenful in the first frame after a mount or a new key, then the whole budget', async () => {
    await act(async () => root.render(<Drawn resetKey="a" />));
    expect(host.textContent).toBe('30 3');
    await afterFrame();
    expect(host.textContent).toBe('200 3');
    await act(async () => more('big'));
    expect(host.textContent).toBe('400 3');

    await act(async () => root.render(<Drawn resetKey="b" />));
    expect(host.textContent).toBe('30 3');
    await afterFrame();
    expect(host.textContent).toBe('200 3');
  });
});
