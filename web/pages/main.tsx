import { createRoot } from 'react-dom/client';
import { invoke } from '../framework';

function App() {
  return <main className="app">Quorvane</main>;
}

const root = document.getElementById('root');
if (root) {
  createRoot(root).render(<App />);
  // The window is visible already; tell the shell once the first frame has been drawn.
  requestAnimationFrame(() => {
    void invoke('page_ready').catch(() => undefined);
  });
}
