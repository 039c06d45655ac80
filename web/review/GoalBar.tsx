import { safeColor } from './exportText';

/** How far a resolution has come, as a bar in its own colour. */
export function GoalBar({ label, fraction, color }: { readonly label: string; readonly fraction: number; readonly color: string }) {
  const shown = Math.round(Math.min(1, Math.max(0, fraction)) * 100);
  return (
    <span className="review-bar" role="progressbar" aria-label={label} aria-valuemin={0} aria-valuemax={100} aria-valuenow={shown}>
      <span style={{ width: `${shown}%`, background: safeColor(color, 'var(--accent)') }} />
    </span>
  );
}
