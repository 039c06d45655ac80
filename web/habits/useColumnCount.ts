import { useEffect, useState, type RefObject } from 'react';
import { columnCount } from './habitsPage';

/** How many blocks fit the element's width, renewed when it is resized. */
export function useColumnCount(ref: RefObject<HTMLElement | null>, block: number, gap: number, max: number, reserved: number): number {
  const [count, setCount] = useState(1);
  useEffect(() => {
    const el = ref.current;
    if (!el) return;
    const measure = () => setCount(columnCount(el.clientWidth, block, gap, max, reserved));
    measure();
    if (typeof ResizeObserver !== 'function') return;
    const observer = new ResizeObserver(measure);
    observer.observe(el);
    return () => observer.disconnect();
  }, [ref, block, gap, max, reserved]);
  return count;
}
